/*
 * Stamps changed slots from one rising clock, so that a later change carries a greater stamp.
 */
#include "engine/scene/draw_marks.h"

#include <algorithm>

namespace engine {

DrawMarks DrawMarks::marks;

void DrawMarks::NoteRange(std::uint32_t numbering, std::int32_t first, std::int32_t end) {
    if (numbering != _numbering)
        return;
    const auto size = static_cast<std::int32_t>(_stamps.size());
    first = std::clamp(first, 0, size);
    // With 5 slots, 3 to 9 becomes 3 to 5, and 4 to 2 becomes empty.
    end = std::clamp(end, first, size);
    if (first == end)
        return;
    std::fill(_stamps.begin() + first, _stamps.begin() + end, ++_clock);
}

std::uint64_t DrawMarks::LatestStamp(std::int32_t first, std::int32_t end) const {
    std::uint64_t latest = 0;
    for (std::int32_t slot = first; slot < end; ++slot)
        latest = std::max(latest, _stamps[static_cast<std::size_t>(slot)]);
    return latest;
}

std::uint32_t DrawMarks::Renumber() {
    _stamps.clear();
    // On wrap-around 0 is skipped, since it stands for objects never numbered.
    if (++_numbering == 0)
        ++_numbering;
    return _numbering;
}

} // namespace engine
