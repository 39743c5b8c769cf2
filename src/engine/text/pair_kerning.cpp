/*
 * Reads kerning straight from the bytes of a GPOS table. The constructor goes from the features
 * tagged "kern" to their lookups and keeps the places of the pair subtables, which Between
 * searches on each call. The bytes are read through Word, which gives 0 past the end, so a missing
 * table has counts of 0 and yields no lookups.
 */
#include "engine/text/pair_kerning.h"

#include <bit>
#include <set>

namespace engine {

namespace {

constexpr size_t KernTag = 'k' << 24 | 'e' << 16 | 'r' << 8 | 'n';
constexpr unsigned PairLookup = 2, ExtensionLookup = 9;
/// Coverages, class tables and pair subtables each either list single glyphs or group them.
constexpr unsigned ListFormat = 1;
/// A value record has one word for each bit that is set in its format.
constexpr unsigned AdvanceBit = 4;

size_t ValueSize(unsigned format) {
    return size_t{2} * std::popcount(format);
}

} // namespace

PairKerning::PairKerning(std::vector<uint8_t> table) : _table(std::move(table)) {
    const size_t features = Follow(0, 6), lookups = Follow(0, 8);
    // Several features can name the same lookup, and the set keeps it from being added to the sum
    // twice.
    std::set<size_t> indices;
    for (size_t i = 0; i < Word(features); ++i) {
        if (LongWord(features + 2 + 6 * i) != KernTag)
            continue;
        const size_t feature = Follow(features, 6 + 6 * i);
        for (size_t j = 0; j < Word(feature + 2); ++j)
            indices.insert(Word(feature + 4 + 2 * j));
    }
    for (size_t index : indices) {
        const size_t lookup = Follow(lookups, 2 + 2 * index);
        std::vector<size_t>& subtables = _lookups.emplace_back();
        for (size_t i = 0; i < Word(lookup + 4); ++i) {
            const size_t subtable = Follow(lookup, 6 + 2 * i);
            // An extension lookup wraps another type, and its 32-bit offset counts from the
            // wrapping subtable.
            if (Word(lookup) == PairLookup)
                subtables.push_back(subtable);
            else if (Word(lookup) == ExtensionLookup && Word(subtable + 2) == PairLookup)
                subtables.push_back(subtable + LongWord(subtable + 4));
        }
    }
}

int PairKerning::Between(unsigned left, unsigned right) const {
    int sum = 0;
    for (const std::vector<size_t>& subtables : _lookups) {
        for (size_t subtable : subtables) {
            if (std::optional<int> kerning = FindPair(subtable, left, right)) {
                sum += *kerning;
                break;
            }
        }
    }
    return sum;
}

unsigned PairKerning::Word(size_t place) const {
    return place + 1 < _table.size() ? _table[place] << 8 | _table[place + 1] : 0;
}

std::optional<size_t> PairKerning::FindRange(size_t start, unsigned glyph) const {
    for (size_t i = 0; i < Word(start + 2); ++i)
        if (const size_t range = start + 4 + 6 * i; Word(range) <= glyph && glyph <= Word(range + 2))
            return range;
    return std::nullopt;
}

std::optional<size_t> PairKerning::CoverageIndex(size_t coverage, unsigned glyph) const {
    if (Word(coverage) == ListFormat) {
        for (size_t i = 0; i < Word(coverage + 2); ++i)
            if (Word(coverage + 4 + 2 * i) == glyph)
                return i;
    } else if (std::optional<size_t> range = FindRange(coverage, glyph)) {
        // In a range from glyph 10 to 20 that starts at index 5, glyph 12 has index 5 + 12 - 10 =
        // 7.
        return Word(*range + 4) + glyph - Word(*range);
    }
    return std::nullopt;
}

size_t PairKerning::ClassOf(size_t classes, unsigned glyph) const {
    if (Word(classes) == ListFormat) {
        const size_t first = Word(classes + 2);
        // A glyph that is not listed has class 0. Comparing with `first` before subtracting keeps
        // the unsigned difference from wrapping.
        return glyph >= first && glyph - first < Word(classes + 4) ? Word(classes + 6 + 2 * (glyph - first)) : 0;
    }
    const std::optional<size_t> range = FindRange(classes, glyph);
    return range ? Word(*range + 4) : 0;
}

// No value lets Between try the next subtable. The class format gives a number for every left
// glyph it covers, even if that is 0, and so ends the search in its lookup.
std::optional<int> PairKerning::FindPair(size_t subtable, unsigned left, unsigned right) const {
    const std::optional<size_t> index = CoverageIndex(Follow(subtable, 2), left);
    if (!index)
        return std::nullopt;
    const unsigned leftFormat = Word(subtable + 4);
    const size_t valuesSize = ValueSize(leftFormat) + ValueSize(Word(subtable + 6));
    auto advanceAt = [&](size_t values) -> int {
        // The lower bits stand for words stored before the advance: in format 5 there is one, so
        // the advance lies 2 bytes in. The cast restores the sign, as 0xFFCE means -50.
        return leftFormat & AdvanceBit ? static_cast<int16_t>(Word(values + ValueSize(leftFormat % AdvanceBit))) : 0;
    };

    if (Word(subtable) == ListFormat) {
        const size_t pairs = Follow(subtable, 10 + 2 * *index);
        for (size_t i = 0; i < Word(pairs); ++i)
            if (const size_t pair = pairs + 2 + i * (2 + valuesSize); Word(pair) == right)
                return advanceAt(pair + 2);
        return std::nullopt;
    }
    const size_t row = ClassOf(Follow(subtable, 8), left), column = ClassOf(Follow(subtable, 10), right);
    // Records are stored row by row: with 3 right classes, row 2 and column 1 give record 7, which
    // at 2 bytes each lies at 16 + 14 = 30.
    return advanceAt(subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize);
}

} // namespace engine
