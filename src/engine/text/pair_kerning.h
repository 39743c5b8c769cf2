#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// The kerning pairs of an OpenType "GPOS" table. Newer fonts keep them only there, where FreeType does not look.
class PairKerning {
public:
    /// An empty or damaged table is harmless: what lies outside it reads as 0.
    explicit PairKerning(std::vector<uint8_t> table);

    /// What is added to the left glyph's advance, in font units.
    int Between(unsigned left, unsigned right) const;

private:
    // Places are counted in bytes from the start of the table.
    unsigned Word(size_t place) const;
    size_t LongWord(size_t place) const { return size_t{Word(place)} << 16 | Word(place + 2); }
    /// Where the offset in a field of the record at `start` leads.
    size_t Follow(size_t start, size_t field) const { return start + Word(start + field); }
    /// The place of the range record that holds the glyph, in the list at `start`.
    std::optional<size_t> FindRange(size_t start, unsigned glyph) const;
    std::optional<size_t> CoverageIndex(size_t coverage, unsigned glyph) const;
    size_t ClassOf(size_t classes, unsigned glyph) const;
    std::optional<int> FindPair(size_t subtable, unsigned left, unsigned right) const;

    std::vector<uint8_t> _table;
    /// The pair subtables of each kerning lookup. Lookups add up; within one, the first match holds.
    std::vector<std::vector<size_t>> _lookups;
};

} // namespace engine
