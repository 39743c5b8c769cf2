/*
 * Checks the block recycler by taking and giving back blocks and comparing addresses and the count
 * of kept ones, then checks containers and shared objects that allocate through it. The function
 * wrapper is tested by state and captures that reveal how often a target was copied, moved or
 * destroyed.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/function.h"
#include "engine/core/recycled.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
// Defined only where the compiler reports the address sanitizer, because the test that asks for
// poisoned bytes needs the header included above.
#define SANITIZED_ADDRESSES 1
#endif
#endif

namespace engine {
namespace {

TEST(RecycledTest, AGivenBlockIsKeptAndTakenAgainBySizesThatShareIt) {
    void* first = recycled::Take(40);
    // Other code may have left blocks behind, so the test compares with this count instead of
    // expecting a fixed one.
    const std::size_t kept = recycled::KeptBlocks();
    recycled::Give(first, 40);
    EXPECT_EQ(recycled::KeptBlocks(), kept + 1);
    // 40 and 64 bytes share a block size; 16 does not.
    void* small = recycled::Take(16);
    EXPECT_NE(small, first);
    EXPECT_EQ(recycled::Take(64), first);
    recycled::Give(small, 16);
    recycled::Give(first, 64);

    // Beyond the largest size, blocks are the heap's own and are not kept.
    const std::size_t before = recycled::KeptBlocks();
    // The size must be passed again on giving back: it decides whether the block is kept.
    recycled::Give(recycled::Take(recycled::LargestBlock + 1), recycled::LargestBlock + 1);
    EXPECT_EQ(recycled::KeptBlocks(), before);
}

#ifdef SANITIZED_ADDRESSES
TEST(RecycledTest, TheSanitizerSeesAKeptBlockAndTheRoundingAsOutOfBounds) {
    auto* block = static_cast<std::byte*>(recycled::Take(40));
    // Of the 64 bytes in the block only the 40 asked for, 0 to 39, may be touched. Taking it again
    // for 64 opens the rest.
    EXPECT_FALSE(__asan_address_is_poisoned(block + 39));
    EXPECT_TRUE(__asan_address_is_poisoned(block + 40)) << "the block is rounded up to 64";
    recycled::Give(block, 40);
    EXPECT_TRUE(__asan_address_is_poisoned(block)) << "a kept block";
    auto* again = static_cast<std::byte*>(recycled::Take(64));
    ASSERT_EQ(again, block);
    EXPECT_FALSE(__asan_address_is_poisoned(again + 63));
    recycled::Give(again, 64);
}
#endif

TEST(RecycledTest, ListsAndSharedObjectsLiveInRecycledBlocks) {
    RecycledVector<std::string> words{"a long word that does not fit in place", "b"};
    words.push_back("c");
    EXPECT_EQ(words.size(), 3u);
    EXPECT_EQ(words.front(), "a long word that does not fit in place");

    std::size_t during = 0;
    {
        auto shared = std::allocate_shared<std::string>(RecyclingAllocator<std::string>(), "shared");
        // Counted while the string is alive. allocate_shared puts object and count into one block,
        // so the end of the scope adds exactly one.
        during = recycled::KeptBlocks();
    }
    EXPECT_EQ(recycled::KeptBlocks(), during + 1) << "the block of object and count was given back";
}

TEST(FunctionTest, CallsCopiesAndMovesItsTarget) {
    Function<int(int)> empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty(1), std::bad_function_call);

    // A target that counts its calls, and a capture that shows when copies are dropped.
    auto life = std::make_shared<int>(0);
    Function<int(int)> counter = [life, calls = 0](int step) mutable { return calls += step; };
    EXPECT_TRUE(counter);
    EXPECT_EQ(counter(2), 2);
    EXPECT_EQ(counter(3), 5);

    Function<int(int)> copy = counter;
    // The state stood at 5 when the copy was made, so both reach 6 on their own.
    EXPECT_EQ(copy(1), 6) << "a copy takes the state as it was";
    EXPECT_EQ(counter(1), 6) << "and the original keeps its own";
    // One owner is life itself, the others are the captures in counter and copy.
    EXPECT_EQ(life.use_count(), 3);

    Function<int(int)> moved = std::move(copy);
    EXPECT_FALSE(copy); // NOLINT(bugprone-use-after-move): a moved-from function is empty
    EXPECT_EQ(moved(1), 7);
    moved = nullptr;
    counter = {};
    EXPECT_EQ(life.use_count(), 1) << "every target was destroyed";
}

TEST(FunctionTest, TakesPlainFunctionsAndDropsResultsForVoid) {
    Function<int(int)> twice = +[](int value) { return value * 2; };
    EXPECT_EQ(twice(4), 8);
    // A null function pointer must make an empty function, not one that holds a target and fails
    // when called.
    int (*none)(int) = nullptr;
    EXPECT_FALSE(Function<int(int)>(none));

    int seen = 0;
    Function<void()> dropsResult = [&seen] { return ++seen; };
    dropsResult();
    EXPECT_EQ(seen, 1);
}

} // namespace
} // namespace engine
