#include "engine/render/hidden_items.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int WordBits = 64;
constexpr std::uint64_t AllBits = ~std::uint64_t{0};

/// The words of a row that a box's columns reach, and the bits of its first and last word that they take.
struct Columns {
    int firstWord, lastWord;
    std::uint64_t firstBits, lastBits;

    explicit Columns(const PixelBox& box)
        : firstWord(box.min.x / WordBits),
          lastWord((box.max.x - 1) / WordBits),
          firstBits(AllBits << (box.min.x % WordBits)),
          lastBits(AllBits >> (WordBits - 1 - (box.max.x - 1) % WordBits)) {
        if (firstWord == lastWord)
            firstBits = lastBits = firstBits & lastBits;
    }
};

} // namespace

std::size_t HiddenItemCount(std::span<const DrawItem> items, Vector2Int screenSize) {
    const PixelBox screen = PixelBox::Whole(screenSize);
    if (screen.IsEmpty())
        return 0;
    for (std::size_t item = items.size(); item-- > 0;) {
        const DrawItem& drawn = items[item];
        // Within a mask, the stencil decides which of its pixels are painted.
        const bool isUnmasked = drawn.state.stencil == BatchState::Stencil::Test && drawn.state.stencilBits == 0;
        if (isUnmasked && !drawn.cover.IsEmpty() && drawn.cover.Contains(screen))
            return item;
    }
    return 0;
}

std::size_t HiddenItems::Find(std::span<const DrawItem> items, Vector2Int screenSize) {
    _hidden.assign(items.size(), 0);
    const PixelBox screen = PixelBox::Whole(screenSize);
    if (screen.IsEmpty())
        return 0;
    _wordsPerRow = static_cast<std::size_t>((screenSize.x + WordBits - 1) / WordBits);
    _covered.assign(_wordsPerRow * static_cast<std::size_t>(screenSize.y), 0);
    std::size_t count = 0;
    // From the last back, so that each item is held against the covers of those drawn after it.
    bool hasCovers = false;
    for (std::size_t item = items.size(); item-- > 0;) {
        const DrawItem& drawn = items[item];
        if (drawn.state.stencil != BatchState::Stencil::Test)
            continue;
        // What lies off the screen draws nothing there either.
        const PixelBox shown = drawn.bounds.Intersection(screen);
        if (hasCovers && IsCovered(shown)) {
            _hidden[item] = 1;
            ++count;
            continue;
        }
        if (const PixelBox cover = drawn.cover.Intersection(screen); !cover.IsEmpty()) {
            Cover(cover);
            hasCovers = true;
        }
    }
    return count;
}

void HiddenItems::Cover(const PixelBox& box) {
    const Columns columns(box);
    for (int y = box.min.y; y < box.max.y; ++y) {
        std::uint64_t* row = _covered.data() + static_cast<std::size_t>(y) * _wordsPerRow;
        row[columns.firstWord] |= columns.firstBits;
        for (int word = columns.firstWord + 1; word < columns.lastWord; ++word)
            row[word] = AllBits;
        row[columns.lastWord] |= columns.lastBits;
    }
}

bool HiddenItems::IsCovered(const PixelBox& box) const {
    if (box.IsEmpty())
        return true;
    const Columns columns(box);
    const auto isRowCovered = [&](int y) {
        const std::uint64_t* row = _covered.data() + static_cast<std::size_t>(y) * _wordsPerRow;
        if ((row[columns.firstWord] & columns.firstBits) != columns.firstBits ||
            (row[columns.lastWord] & columns.lastBits) != columns.lastBits)
            return false;
        for (int word = columns.firstWord + 1; word < columns.lastWord; ++word)
            if (row[word] != AllBits)
                return false;
        return true;
    };
    // What shows of an item that is not hidden mostly shows along its top or its bottom, so those are read first.
    if (!isRowCovered(box.min.y) || !isRowCovered(box.max.y - 1))
        return false;
    for (int y = box.min.y + 1; y < box.max.y - 1; ++y)
        if (!isRowCovered(y))
            return false;
    return true;
}

} // namespace engine
