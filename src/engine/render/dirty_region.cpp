/*
 * Gathers changed boxes of pixels and merges them into a short list to redraw. Begin sets the
 * screen, the Add methods clip and merge what comes in, and Finish brings the list down to its
 * final limit. Between these calls the stored boxes never overlap: whatever makes one grow ends in
 * Absorb, which swallows those it has come to touch.
 */
#include "engine/render/dirty_region.h"

#include <array>

namespace engine {

bool PixelBox::Overlaps(const PixelBox& other) const {
    return !Intersection(other).IsEmpty();
}

PixelBox PixelBox::Intersection(const PixelBox& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

PixelBox PixelBox::Union(const PixelBox& other) const {
    // An empty box still has corners, which would stretch the result if they were taken in.
    if (IsEmpty())
        return other;
    if (other.IsEmpty())
        return *this;
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

void DirtyRegion::Begin(Vector2Int screenSize) {
    _screenSize = screenSize;
    _boxes.clear();
    // Room for as many as are ever gathered, once, so that a busier frame than the last allocates nothing.
    _boxes.reserve(MostGathered + 1);
}

void DirtyRegion::AddWhole() {
    _boxes.assign(1, PixelBox::Whole(_screenSize));
}

void DirtyRegion::Add(const PixelBox& box) {
    const PixelBox shown = box.Intersection(PixelBox::Whole(_screenSize));
    if (shown.IsEmpty() || IsWhole())
        return;
    // Most changes lie within or beside another: the boxes stay few as they come.
    for (std::size_t index = 0; index < _boxes.size(); ++index) {
        if (_boxes[index].Overlaps(shown)) {
            _boxes[index] = _boxes[index].Union(shown);
            return Absorb(index);
        }
    }
    if (_boxes.size() < MostGathered) {
        _boxes.push_back(shown);
        return;
    }
    // The list is full and nothing overlaps, so the box joins the one that wastes the least. The
    // union may reach others, hence Absorb.
    const std::size_t nearest = Nearest(shown, 0);
    _boxes[nearest] = _boxes[nearest].Union(shown);
    Absorb(nearest);
}

// Cuts the box into pieces around each cover in turn, then adds what is left through the plain
// Add. An empty piece overlaps no cover and is dropped there.
void DirtyRegion::Add(const PixelBox& box, std::span<const PixelBox> covers) {
    std::array<PixelBox, MostPieces> pieces;
    std::size_t count = 0;
    pieces[count++] = box.Intersection(PixelBox::Whole(_screenSize));
    for (const PixelBox& cover : covers) {
        for (std::size_t index = 0; index < count;) {
            const PixelBox piece = pieces[index];
            if (!piece.Overlaps(cover)) {
                ++index;
                continue;
            }
            // What lies below and above the cover, and beside it between those.
            const int low = std::max(piece.min.y, cover.min.y), high = std::min(piece.max.y, cover.max.y);
            // A piece (0, 0)-(10, 10) with a cover (3, 3)-(6, 6) leaves (0, 0)-(10, 3), (0,
            // 6)-(10, 10), (0, 3)-(3, 6) and (6, 3)-(10, 6). Where the cover reaches past a side,
            // that part comes out empty.
            const std::array<PixelBox, 4> outside{{{piece.min, {piece.max.x, cover.min.y}},
                                                   {{piece.min.x, cover.max.y}, piece.max},
                                                   {{piece.min.x, low}, {cover.min.x, high}},
                                                   {{cover.max.x, low}, {piece.max.x, high}}}};
            // The last piece takes the place of the cut one, and the index stays so that it is
            // looked at next.
            pieces[index] = pieces[--count];
            for (const PixelBox& part : outside) {
                if (part.IsEmpty())
                    continue;
                // No piece has reached the region yet, so adding the whole box instead only costs
                // some needless drawing.
                if (count == pieces.size())
                    return Add(box);
                // After the pieces still to be cut: the cover overlaps none of these.
                pieces[count++] = part;
            }
        }
    }
    for (const PixelBox& piece : std::span(pieces).first(count))
        Add(piece);
}

std::size_t DirtyRegion::Nearest(const PixelBox& box, std::size_t from) const {
    std::size_t nearest = from;
    long long leastWaste = std::numeric_limits<long long>::max();
    for (std::size_t other = from; other < _boxes.size(); ++other) {
        // Two 10x10 boxes side by side waste 200 - 100 - 100 = 0; with a gap of 10 between them
        // they waste 300 - 200 = 100.
        const long long waste = _boxes[other].Union(box).Area() - _boxes[other].Area() - box.Area();
        if (waste < leastWaste)
            std::tie(leastWaste, nearest) = std::tuple(waste, other);
    }
    return nearest;
}

void DirtyRegion::Absorb(std::size_t index) {
    // A grown box may overlap ones already passed over, so each merge starts the search again.
    // Each also removes a box, so the loop ends.
    for (bool hasGrown = true; hasGrown;) {
        hasGrown = false;
        for (std::size_t other = 0; other < _boxes.size(); ++other) {
            if (other == index || !_boxes[other].Overlaps(_boxes[index]))
                continue;
            _boxes[index] = _boxes[index].Union(_boxes[other]);
            _boxes.erase(_boxes.begin() + static_cast<std::ptrdiff_t>(other));
            // Erasing an earlier box moves the growing one down by a place.
            if (other < index)
                --index;
            hasGrown = true;
            break;
        }
    }
}

void DirtyRegion::Finish() {
    while (_boxes.size() > MostBoxes) {
        // The two whose union adds the fewest pixels that need no drawing.
        std::size_t first = 0, second = 1;
        long long leastWaste = std::numeric_limits<long long>::max();
        for (std::size_t a = 0; a + 1 < _boxes.size(); ++a) {
            // Searching from a + 1 looks at each pair once and keeps b above a, so erasing the
            // second leaves the first's index valid.
            const std::size_t b = Nearest(_boxes[a], a + 1);
            const long long waste = _boxes[a].Union(_boxes[b]).Area() - _boxes[a].Area() - _boxes[b].Area();
            if (waste < leastWaste)
                std::tie(leastWaste, first, second) = std::tuple(waste, a, b);
        }
        _boxes[first] = _boxes[first].Union(_boxes[second]);
        _boxes.erase(_boxes.begin() + static_cast<std::ptrdiff_t>(second));
        Absorb(first);
    }
    // The boxes do not overlap, so the sum counts no pixel twice. On a 100x100 screen the limit is
    // 6000 pixels, and boxes covering 6500 become the whole screen.
    long long covered = 0;
    for (const PixelBox& box : _boxes)
        covered += box.Area();
    if (static_cast<double>(covered) > WholeShare * static_cast<double>(PixelBox::Whole(_screenSize).Area()))
        AddWhole();
}

} // namespace engine
