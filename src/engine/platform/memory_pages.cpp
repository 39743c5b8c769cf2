/*
 * Hands physical memory back to the kernel while the address ranges stay mapped.
 * `AnonymousMappings` takes a snapshot of the process's private writable memory;
 * `ReleaseFilledZeroPages` compares a new one with the caller's earlier snapshot and looks only at
 * mappings that were not in it. `ReleaseStartRelocations` does the same service for the relocation
 * table that `StartRelocationTable` locates. Outside Linux the queries give empty or zero results
 * and the releases of mapped pages do nothing.
 */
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
#include <link.h>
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
        // Starts at 1 so that a line which ends before its inode field is not mistaken for an
        // anonymous mapping.
        unsigned long long inode = 1;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        const auto dash = range.find('-');
        // Names in brackets, such as `[heap]` and `[stack]`, are read as a path, so those mappings
        // are left out as well.
        if (permissions != "rw-p" || inode != 0 || !path.empty() || dash == std::string::npos)
            continue;
        // The numbers are hexadecimal without a prefix: `7f00-8f00` gives 0x7f00 to 0x8f00, with
        // the end exclusive.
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
    // All words are gathered with OR, so a single set bit anywhere in the page makes the result
    // nonzero.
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
        // The lowest bit of each entry tells whether that page is in memory. One absent page rules
        // out the whole mapping, so the scan below does not bring pages in merely by reading them.
        if (mincore(first, mapping.Bytes(), residency.data()) != 0 ||
            !std::ranges::all_of(residency, [](unsigned char page) { return (page & 1) != 0; }))
            continue;
        // Runs of zero pages are released together.
        std::size_t runStart = 0, runPages = 0;
        // Private anonymous memory reads as zeros after MADV_DONTNEED, the same as these pages
        // held before. Only a call that succeeds adds to the total, and the run is reset either
        // way.
        const auto releaseRun = [&] {
            if (runPages != 0 && madvise(first + runStart * pageSize, runPages * pageSize, MADV_DONTNEED) == 0)
                released += runPages * pageSize;
            runPages = 0;
        };
        // With pages zero, zero, data, zero, the third page releases a run of two, and the call
        // after the loop releases the last one.
        for (std::size_t page = 0; page < pages; ++page) {
            if (!IsZeroPage(first + page * pageSize, pageSize)) {
                releaseRun();
                continue;
            }
            if (runPages == 0)
                runStart = page;
            ++runPages;
        }
        // A run that reaches the mapping's end has no data page after it to release it.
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

// Gives an empty range when the program has no such table or when the table fails the read-only
// test.
MemoryRange StartRelocationTable() {
#ifdef __linux__
    struct Table {
        std::uintptr_t begin = 0;
        std::size_t bytes = 0;
    } table;
    // The program itself is the first object that the loader lists.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            auto& table = *static_cast<Table*>(found);
            const std::span headers(info->dlpi_phdr, info->dlpi_phnum);
            for (const ElfW(Phdr) & header : headers) {
                if (header.p_type != PT_DYNAMIC)
                    continue;
                // NOLINTNEXTLINE(performance-no-int-to-ptr)
                for (const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + header.p_vaddr);
                     entry->d_tag != DT_NULL; ++entry) {
                    if (entry->d_tag == DT_RELA)
                        table.begin = entry->d_un.d_ptr;
                    else if (entry->d_tag == DT_RELASZ)
                        table.bytes = entry->d_un.d_val;
                }
            }
            // The loader may have put the table's address in place, or left it where the file says.
            if (table.begin != 0 && table.begin < info->dlpi_addr)
                table.begin += info->dlpi_addr;
            // Only a table that lies in a part of the file mapped read-only, which nothing can have written.
            const bool isReadOnly = std::ranges::any_of(headers, [&](const ElfW(Phdr) & header) {
                // The table must fit within `p_filesz`, the part of the segment that the file
                // backs, because pages dropped from it have to be read back from there.
                const std::uintptr_t begin = info->dlpi_addr + header.p_vaddr;
                return header.p_type == PT_LOAD && (header.p_flags & PF_W) == 0 && begin <= table.begin &&
                       table.begin + table.bytes <= begin + header.p_filesz;
            });
            if (!isReadOnly)
                table = {};
            // A nonzero result stops the iteration, so the shared libraries are not visited.
            return 1;
        },
        &table);
    return {table.begin, table.begin + table.bytes};
#else
    return {};
#endif
}

std::size_t ReleaseStartRelocations() {
#ifdef __linux__
    // Dropped pages of a read-only file mapping are loaded from the file again when next touched,
    // so the table stays readable.
    const MemoryRange table = StartRelocationTable();
    // The whole pages within the table.
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // The start is rounded up and the end down, so pages shared with neighbouring data stay. With
    // pages of 4096 bytes, a table from 0x1100 to 0x4300 gives 0x2000 to 0x4000, which is 8192
    // bytes. An empty range, or a table within a single page, leaves nothing to release.
    const std::uintptr_t begin = (table.begin + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = table.end / pageSize * pageSize;
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (begin < end && madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0)
        return end - begin;
#endif
    return 0;
}

int ThreadCount() {
#ifdef __linux__
    // Each entry of the folder is one thread. The error code keeps the iteration from throwing,
    // and a failure midway gives 0 instead of a partial count.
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
