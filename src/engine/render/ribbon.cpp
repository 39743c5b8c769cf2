#include "engine/render/ribbon.h"

#include <array>
#include <cstring>
#include <numbers>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;
constexpr int StepsPerHalfTurn = 10;

Vector2 LeftOf(Vector2 direction) {
    return {-direction.y, direction.x};
}

Vector2 Turned(Vector2 vector, float radians) {
    return vector * std::cos(radians) + LeftOf(vector) * std::sin(radians);
}

/// The turns of a cap's cross-sections, from its full width to its tip: their cosines and sines, either way round.
struct CapTurns {
    static constexpr int Steps = StepsPerHalfTurn / 2;
    std::array<float, Steps + 1> cosines{}, sines{}, backCosines{}, backSines{};

    CapTurns() {
        for (int step = 0; step <= Steps; ++step) {
            const float angle = HalfTurn / 2 * static_cast<float>(step) / Steps;
            cosines[step] = std::cos(angle);
            sines[step] = std::sin(angle);
            backCosines[step] = std::cos(-angle);
            backSines[step] = std::sin(-angle);
        }
    }
};

/// Lays a ribbon as a run of cross-sections, each joined to the one before, straight into the vertices that it is
/// given.
class RibbonBuilder {
public:
    RibbonBuilder(std::vector<Vertex>& strips, float softEdge)
        : _softEdge(softEdge), _halfLength(softEdge > 0 ? 3 : 2), _strips(strips) {}

    /// A soft edge fades out beyond the edge.
    static std::size_t StripLength(float softEdge) { return softEdge > 0 ? 6 : 4; }

    /// The cross-section runs from the left edge through the point to the right edge, given in half widths.
    void Add(const RibbonPoint& point, Vector2 left, Vector2 right) {
        // Laid beside the last, which is kept where it was made.
        Section& next = _sections[1 - _last];
        next = {Side(point, left, 1), Side(point, right, 0)};
        if (_hasLast) {
            const std::size_t first = _strips.size();
            _strips.resize(first + 4 * _halfLength);
            Join(_sections[_last][0], next[0], &_strips[first]);
            Join(_sections[_last][1], next[1], &_strips[first + 2 * _halfLength]);
        }
        _last = 1 - _last;
        _hasLast = true;
    }

    /// Half a disc, from its tip to its full width when `opens`, else the other way.
    void AddCap(const RibbonPoint& point, Vector2 direction, bool opens) {
        static const CapTurns turns;
        const Vector2 left = LeftOf(direction), right = -left;
        for (int step = 0; step <= CapTurns::Steps; ++step) {
            const auto turn = static_cast<std::size_t>(opens ? CapTurns::Steps - step : step);
            // The two edges turn opposite ways, both towards the tip.
            const float cosine = opens ? turns.cosines[turn] : turns.backCosines[turn];
            const float sine = opens ? turns.sines[turn] : turns.backSines[turn];
            const float backCosine = opens ? turns.backCosines[turn] : turns.cosines[turn];
            const float backSine = opens ? turns.backSines[turn] : turns.sines[turn];
            Add(point, left * cosine + LeftOf(left) * sine, right * backCosine + LeftOf(right) * backSine);
        }
    }

    /// The outer edge swings round the point while the inner edge stays where its two lines meet.
    void AddJoin(const RibbonPoint& point, Vector2 before, Vector2 after, float shorterLength) {
        const float turn = std::atan2(glm::dot(LeftOf(before), after), glm::dot(before, after));
        const float halfWidth = std::max(point.width / 2, 1e-6f);
        const float reach =
            std::min(1 / std::max(std::cos(turn / 2), 1e-3f), std::hypot(1.0f, shorterLength / 2 / halfWidth));
        const Vector2 meeting = Turned(LeftOf(before), turn / 2) * reach;
        const int steps = RoundToInt(std::abs(turn) / HalfTurn * StepsPerHalfTurn);
        if (steps == 0)
            return Add(point, meeting, -meeting);
        for (int step = 0; step <= steps; ++step) {
            const Vector2 left = Turned(LeftOf(before), turn * static_cast<float>(step) / static_cast<float>(steps));
            Add(point, turn > 0 ? meeting : left, turn > 0 ? -left : -meeting);
        }
    }

private:
    /// The middle, the edge, and where a soft edge has faded out.
    using HalfSection = std::array<Vertex, 3>;
    using Section = std::array<HalfSection, 2>;

    HalfSection Side(const RibbonPoint& point, Vector2 offset, float edgeV) const {
        const auto at = [&](float distance) { return point.position + Vector3(offset * std::max(distance, 0.0f), 0); };
        return {Vertex{point.position, {0.5f, 0.5f}, point.color},
                Vertex{at((point.width - _softEdge) / 2), {0.5f, edgeV}, point.color},
                Vertex{at((point.width + _softEdge) / 2), {0.5f, edgeV}, point.color.WithAlpha(0)}};
    }

    /// Writes the strip from one half of a cross-section to the same half of the next.
    void Join(const HalfSection& from, const HalfSection& to, Vertex* strip) const {
        // As bytes: a vertex's own copy goes float by float.
        for (std::size_t vertex = 0; vertex < _halfLength; ++vertex) {
            std::memcpy(strip++, &from[vertex], sizeof(Vertex));
            std::memcpy(strip++, &to[vertex], sizeof(Vertex));
        }
    }

    float _softEdge;
    /// Of a strip's vertices, those on either end.
    std::size_t _halfLength;
    /// The last cross-section and the one before it.
    std::array<Section, 2> _sections;
    std::size_t _last = 0;
    bool _hasLast = false;
    /// The strips' vertices, one strip after another.
    std::vector<Vertex>& _strips;
};

/// Lays the cross-sections of the ribbon through the points, with its caps or square ends.
void LayRibbon(RibbonBuilder& builder, std::span<const RibbonPoint> points, bool hasRoundEnds) {
    const RibbonPoint* current = &points.front();
    Vector2 direction;
    float length = 0;
    for (const RibbonPoint& next : points.subspan(1)) {
        const Vector2 step(next.position - current->position);
        const Vector2 nextDirection = Normalized(step);
        if (nextDirection == Vector2())
            continue;
        if (length > 0)
            builder.AddJoin(*current, direction, nextDirection, std::min(length, glm::length(step)));
        else if (hasRoundEnds)
            builder.AddCap(*current, nextDirection, true);
        else
            builder.Add(*current, LeftOf(nextDirection), -LeftOf(nextDirection));
        current = &next;
        direction = nextDirection;
        length = glm::length(step);
    }
    if (length > 0 && hasRoundEnds)
        builder.AddCap(*current, direction, false);
    else if (length > 0)
        builder.Add(*current, LeftOf(direction), -LeftOf(direction));
}

} // namespace

void DrawRibbon(DrawList& list, std::span<const RibbonPoint> points, const Sprite* profile, const Paint& paint,
                bool hasRoundEnds) {
    if (points.size() < 2)
        return;
    const float widest = std::ranges::max(points, {}, &RibbonPoint::width).width;
    const AtlasRegion region =
        profile ? profile->Region(list, widest * list.PixelsPerUnit() / profile->Size().y) : AtlasRegion{};
    const float softEdge = region.page == AtlasRegion::SolidPage ? 1 / std::max(list.PixelsPerUnit(), 1e-3f) : 0;
    list.LayStrips(RibbonBuilder::StripLength(softEdge), region, paint, [&](std::vector<Vertex>& strips) {
        RibbonBuilder builder(strips, softEdge);
        LayRibbon(builder, points, hasRoundEnds);
    });
}

} // namespace engine
