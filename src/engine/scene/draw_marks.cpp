#include "engine/scene/draw_marks.h"

#include <algorithm>

namespace engine {

DrawMarks DrawMarks::marks;

void DrawMarks::NoteRange(std::uint32_t numbering, std::int32_t first, std::int32_t end) {
    if (numbering != _numbering)
        return;
    const auto size = static_cast<std::int32_t>(_stamps.size());
    first = std::clamp(first, 0, size);
    end = std::clamp(end, first, size);
    if (first == end)
        return;
    const std::uint64_t now = ++_clock;
    std::fill(_stamps.begin() + first, _stamps.begin() + end, Stamps{now, now});
}

DrawMarks::Latest DrawMarks::LatestStamps(std::int32_t first, std::int32_t end) const {
    Latest latest;
    for (std::int32_t slot = first; slot < end; ++slot) {
        const Stamps& stamps = _stamps[static_cast<std::size_t>(slot)];
        latest.any = std::max(latest.any, stamps.any);
        latest.look = std::max(latest.look, stamps.look);
    }
    return latest;
}

std::uint32_t DrawMarks::Renumber() {
    _stamps.clear();
    if (++_numbering == 0)
        ++_numbering;
    return _numbering;
}

} // namespace engine
