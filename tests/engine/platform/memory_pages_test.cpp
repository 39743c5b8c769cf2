#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/memory_pages.h"

namespace engine {
namespace {

const std::size_t PageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
constexpr std::size_t Least = std::size_t{1} << 20;

/// Anonymous memory between two inaccessible pages, so that the system never joins it to a neighbour.
class Block {
public:
    explicit Block(std::size_t pages) : _pages(pages) {
        _guarded = static_cast<unsigned char*>(
            mmap(nullptr, (pages + 2) * PageSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        EXPECT_NE(_guarded, MAP_FAILED);
        EXPECT_EQ(mprotect(Page(0), pages * PageSize, PROT_READ | PROT_WRITE), 0);
    }
    ~Block() { munmap(_guarded, (_pages + 2) * PageSize); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    unsigned char* Page(std::size_t page) const { return _guarded + (page + 1) * PageSize; }
    /// Writes these pages, with zeros or not, so that they are resident.
    void Fill(std::size_t first, std::size_t count, unsigned char value) const {
        std::memset(Page(first), value, count * PageSize);
    }
    std::vector<bool> Resident() const {
        std::vector<unsigned char> residency(_pages);
        EXPECT_EQ(mincore(Page(0), _pages * PageSize, residency.data()), 0);
        return {residency.begin(), residency.end()};
    }

private:
    std::size_t _pages;
    unsigned char* _guarded = nullptr;
};

TEST(MemoryPagesTest, ReleasesOnlyTheZeroPagesOfNewFilledMappings) {
    const std::size_t pages = 2 * Least / PageSize;
    Block old(pages);
    old.Fill(0, pages, 0);
    const std::vector<MemoryRange> before = AnonymousMappings();

    Block filled(pages);
    filled.Fill(0, pages, 0);
    filled.Fill(3, 1, 7);
    filled.Page(10)[PageSize - 1] = 1;
    Block sparse(pages);
    sparse.Fill(0, pages / 2, 0);
    Block small(Least / PageSize / 4);
    small.Fill(0, Least / PageSize / 4, 0);

    // A mapping longer than the most is left alone too.
    EXPECT_EQ(ReleaseFilledZeroPages(before, Least, Least), 0u);
    EXPECT_EQ(filled.Resident(), std::vector<bool>(pages, true));
    EXPECT_GE(ReleaseFilledZeroPages(before, Least, 4 * Least), (pages - 2) * PageSize);

    const std::vector<bool> resident = filled.Resident();
    for (std::size_t page = 0; page < pages; ++page)
        EXPECT_EQ(resident[page], page == 3 || page == 10) << "page " << page;
    // What was there reads as it was.
    EXPECT_EQ(filled.Page(3)[5], 7);
    EXPECT_EQ(filled.Page(10)[PageSize - 1], 1);
    EXPECT_EQ(filled.Page(4)[0], 0);
    filled.Page(4)[0] = 9;
    EXPECT_EQ(filled.Page(4)[0], 9);
    // An old mapping, one partly touched and a small one are left as they were.
    for (const Block* kept : {&old, &small})
        for (bool isResident : kept->Resident())
            EXPECT_TRUE(isResident);
    const std::vector<bool> half = sparse.Resident();
    EXPECT_EQ(std::count(half.begin(), half.end(), true), static_cast<std::ptrdiff_t>(pages / 2));
}

TEST(MemoryPagesTest, CountsTheThreads) {
    const int alone = ThreadCount();
    EXPECT_GE(alone, 1);
    std::jthread other([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    EXPECT_GE(ThreadCount(), 2);
}

TEST(MemoryPagesTest, ListsTheMappingsThatItMade) {
    Block block(4);
    block.Fill(0, 4, 1);
    const std::vector<MemoryRange> mappings = AnonymousMappings();
    const MemoryRange expected{reinterpret_cast<std::uintptr_t>(block.Page(0)),
                               reinterpret_cast<std::uintptr_t>(block.Page(4))};
    EXPECT_NE(std::ranges::find(mappings, expected), mappings.end());
}

/// The kilobytes of the process's memory that are resident, as the system counts them.
/// The resident size of the one mapping that holds this address: the process's whole size moves with whatever other
/// tests and threads allocate meanwhile.
std::size_t MappingResidentKb(std::uintptr_t address) {
    std::ifstream maps("/proc/self/smaps");
    bool isInside = false;
    for (std::string line; std::getline(maps, line);) {
        const std::size_t dash = line.find('-');
        const std::size_t space = line.find(' ');
        if (dash != std::string::npos && space != std::string::npos && dash < space &&
            line.find_first_not_of("0123456789abcdef") == dash) {
            const std::uintptr_t begin = std::stoull(line.substr(0, dash), nullptr, 16);
            const std::uintptr_t end = std::stoull(line.substr(dash + 1, space - dash - 1), nullptr, 16);
            isInside = begin <= address && address < end;
        } else if (isInside && line.starts_with("Rss:")) {
            return std::stoul(line.substr(4));
        }
    }
    return 0;
}

TEST(MemoryPagesTest, GivesBackTheProgramsRelocationTableWhichReadsAsItWasAfterwards) {
    const MemoryRange table = StartRelocationTable();
    // A test program is linked to be loaded anywhere, so it has a table of many pages.
    ASSERT_GT(table.Bytes(), 16 * PageSize);
    const auto* const first = reinterpret_cast<const unsigned char*>(table.begin);
    // Read whole, as the loader did; an earlier release in this process may have given it back already.
    std::vector<unsigned char> before(first, first + table.Bytes());
    const std::size_t residentBefore = MappingResidentKb(table.begin);

    const std::size_t released = ReleaseStartRelocations();
    EXPECT_EQ(released % PageSize, 0u);
    EXPECT_GE(released, table.Bytes() - 2 * PageSize);
    EXPECT_LE(released, table.Bytes());
    EXPECT_LE(MappingResidentKb(table.begin) + released / 1024, residentBefore);
    // The pages come back from the program's file as they were.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), first));
}

} // namespace
} // namespace engine
