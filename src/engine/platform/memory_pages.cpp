#include "engine/platform/memory_pages.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {

std::vector<MemoryRange> AnonymousMappings() {
    std::vector<MemoryRange> mappings;
#ifdef __linux__
    std::ifstream maps("/proc/self/maps");
    // Each line: begin-end permissions offset device inode [path]. An anonymous mapping has inode 0 and no path.
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, path;
        unsigned long long inode = 1;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        const auto dash = range.find('-');
        if (permissions != "rw-p" || inode != 0 || !path.empty() || dash == std::string::npos)
            continue;
        mappings.push_back({static_cast<std::uintptr_t>(std::stoull(range.substr(0, dash), nullptr, 16)),
                            static_cast<std::uintptr_t>(std::stoull(range.substr(dash + 1), nullptr, 16))});
    }
#endif
    return mappings;
}

#ifdef __linux__
namespace {

/// Reads the page word by word. The memory may belong to an allocator whose checks would see a read of memory that it
/// has not handed out, so the reads go unchecked.
#if defined(__clang__) || defined(__GNUC__)
__attribute__((no_sanitize("address", "memory", "thread")))
#endif
bool IsZeroPage(const unsigned char* page, std::size_t pageSize) {
    const auto* word = reinterpret_cast<const std::uint64_t*>(page);
    std::uint64_t any = 0;
    for (std::size_t index = 0; index < pageSize / sizeof(std::uint64_t); ++index)
        any |= word[index];
    return any == 0;
}

} // namespace
#endif

std::size_t ReleaseFilledZeroPages(std::span<const MemoryRange> before, std::size_t leastBytes, std::size_t mostBytes) {
    std::size_t released = 0;
#ifdef __linux__
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> residency;
    for (const MemoryRange& mapping : AnonymousMappings()) {
        if (mapping.Bytes() < leastBytes || mapping.Bytes() > mostBytes ||
            std::ranges::find(before, mapping) != before.end())
            continue;
        auto* const first = reinterpret_cast<unsigned char*>(mapping.begin); // NOLINT(performance-no-int-to-ptr)
        const std::size_t pages = mapping.Bytes() / pageSize;
        residency.assign(pages, 0);
        if (mincore(first, mapping.Bytes(), residency.data()) != 0 ||
            !std::ranges::all_of(residency, [](unsigned char page) { return (page & 1) != 0; }))
            continue;
        // Runs of zero pages are released together.
        std::size_t runStart = 0, runPages = 0;
        const auto releaseRun = [&] {
            if (runPages != 0 && madvise(first + runStart * pageSize, runPages * pageSize, MADV_DONTNEED) == 0)
                released += runPages * pageSize;
            runPages = 0;
        };
        for (std::size_t page = 0; page < pages; ++page) {
            if (!IsZeroPage(first + page * pageSize, pageSize)) {
                releaseRun();
                continue;
            }
            if (runPages == 0)
                runStart = page;
            ++runPages;
        }
        releaseRun();
    }
#else
    (void)before;
    (void)leastBytes;
    (void)mostBytes;
#endif
    return released;
}

void ReleaseFreeHeapPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

int ThreadCount() {
#ifdef __linux__
    std::error_code error;
    int threads = 0;
    for (std::filesystem::directory_iterator task("/proc/self/task", error), end; !error && task != end;
         task.increment(error))
        ++threads;
    return error ? 0 : threads;
#else
    return 0;
#endif
}

} // namespace engine
