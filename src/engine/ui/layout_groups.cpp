/*
 * Measures a group's children and places them, one axis per call. Measure reports what the
 * children need; SetLayout turns the size the group was then given into a start and a size per
 * child, which Place writes into the child's rectangle. Widths must be settled before heights are
 * measured, since a flexible grid derives its rows from its present width.
 */
#include "engine/ui/layout_groups.h"

namespace engine {

namespace {

/// At least one.
int LinesFor(int count, int perLine) {
    // Division rounded up: 7 cells at 3 per line give 6 / 3 + 1 = 3 lines.
    return (std::max(count, 1) - 1) / perLine + 1;
}

} // namespace

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : GetSceneObject().ChildList()) {
        Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        if (child->IsActiveSelf() && RectTransform::Of(*child) && !(element && element->IgnoresLayout()))
            children.push_back(RectTransform::Of(*child));
    }
    return children;
}

float LayoutGroup::StartOffset(int axis, float requiredSize) const {
    const Vector2 point = ToPoint(_childAlignment);
    const float surplus = Room(axis) - requiredSize;
    // Alignment points have y upwards while starts count from the top, hence 1 - point.y. The
    // surplus is negative when the content is too large, and centred content then sticks out on
    // both sides.
    return axis == 0 ? _padding.x + surplus * point.x : _padding.w + surplus * (1 - point.y);
}

void LayoutGroup::Place(RectTransform& child, int axis, float start, float size) {
    const Vector2 topLeft(0, 1);
    // Read before SetAnchors, which refreshes the rectangle and would change the size of a
    // stretched child.
    Vector2 sizes = child.Size(), position = child.AnchoredPosition();
    sizes[axis] = size;
    // With both anchors at the parent's top left, y runs downwards as negative: start 10, size 40
    // and pivot 0.5 give -10 - 20 = -30.
    position[axis] = axis == 0 ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchors(topLeft, topLeft);
    child.SetSizeDelta(sizes);
    child.SetAnchoredPosition(position);
}

LayoutSizes LinearLayoutGroup::MeasureChild(const RectTransform& child, int axis) const {
    const float size = child.Size()[axis];
    // An uncontrolled size is minimum and preferred at once, so SetLayout's formulas hand the same
    // size back.
    return (axis == 0 ? _controlsWidth : _controlsHeight) ? MeasureLayout(child, axis) : LayoutSizes{size, size, 0};
}

LayoutSizes LinearLayoutGroup::Measure(int axis) const {
    auto combine = [&](float a, float b) { return axis == MainAxis() ? a + b : std::max(a, b); };
    const std::vector<RectTransform*> children = LaidOutChildren();
    LayoutSizes total{0, 0, 0};
    for (const RectTransform* child : children) {
        const LayoutSizes own = MeasureChild(*child, axis);
        total = {combine(total.min, own.min), combine(total.preferred, own.preferred),
                 combine(total.flexible, own.flexible)};
    }
    // Without the check for no children, the unsigned size() - 1 would wrap around.
    const auto gaps = axis == MainAxis() && !children.empty() ? static_cast<float>(children.size() - 1) : 0;
    const float extra = Padding(axis) + gaps * _spacing;
    return {total.min + extra, total.preferred + extra, total.flexible};
}

void LinearLayoutGroup::SetLayout(int axis) {
    if (axis != MainAxis()) {
        for (RectTransform* child : LaidOutChildren()) {
            const LayoutSizes own = MeasureChild(*child, axis);
            const float size = Clamp(Room(axis), own.min, own.flexible > 0 ? Room(axis) : own.preferred);
            Place(*child, axis, StartOffset(axis, size), size);
        }
        return;
    }

    // Children grow from their least to their preferred sizes together; flexible ones share what is then left.
    const LayoutSizes total = Measure(axis);
    // The whole size, not Room, because the totals already include padding and gaps. Totals of 100
    // and 200 in 150 give a growth of 0.5, which puts each child halfway between its two sizes.
    const float available = GetRectTransform().Size()[axis];
    const float growth = InverseLerp(total.min, total.preferred, available);
    const float perFlexible = total.flexible > 0 ? std::max(0.0f, available - total.preferred) / total.flexible : 0;
    const float used = Lerp(total.min, total.preferred, growth) + perFlexible * total.flexible;
    // StartOffset takes off the padding itself, through Room, so `used` must come without it.
    float start = StartOffset(axis, used - Padding(axis));
    for (RectTransform* child : LaidOutChildren()) {
        const LayoutSizes own = MeasureChild(*child, axis);
        const float size = Lerp(own.min, own.preferred, growth) + own.flexible * perFlexible;
        Place(*child, axis, start, size);
        start += size + _spacing;
    }
}

Vector2Int GridLayoutGroup::Capacity(int count) const {
    const int fixed = std::max(1, _constraintCount);
    if (_constraint == Constraint::FixedColumnCount)
        return {fixed, LinesFor(count, fixed)};
    if (_constraint == Constraint::FixedRowCount)
        return {LinesFor(count, fixed), fixed};
    Vector2Int capacity(std::numeric_limits<int>::max());
    // n cells take n steps less one spacing, so one spacing is added to the room: 320 holds (320 +
    // 10) / 110 = 3 cells of 100 spaced by 10. The 0.001 keeps rounding from dropping a cell that
    // just fits.
    for (int axis : {0, 1})
        if (const float step = _cellSize[axis] + _spacing[axis]; step > 0)
            capacity[axis] = std::max(1, FloorToInt((Room(axis) + _spacing[axis] + 0.001f) / step));
    return capacity;
}

float GridLayoutGroup::Extent(int axis, int cells) const {
    return static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis];
}

LayoutSizes GridLayoutGroup::Measure(int axis) const {
    const int count = static_cast<int>(LaidOutChildren().size());
    Vector2Int cells = Capacity(count);
    // The braces are evaluated before the assignment, so cells.x is still the number of columns
    // that fit the present width. 7 cells where 4 columns fit prefer a width of 3 columns, yet a
    // height of 2 rows.
    if (_constraint == Constraint::Flexible)
        cells = {std::max(1, CeilToInt(std::sqrt(count))), LinesFor(count, cells.x)};
    const float size = Padding(axis) + Extent(axis, cells[axis]);
    return {_constraint == Constraint::Flexible && axis == 0 ? Padding(0) + Extent(0, 1) : size, size};
}

void GridLayoutGroup::SetLayout(int axis) {
    // The cells get their widths in the first pass, and their places once the group's height is known too.
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (axis == 0 || children.empty()) {
        for (RectTransform* child : children)
            Place(*child, 0, 0, _cellSize.x);
        return;
    }

    const int count = static_cast<int>(children.size());
    const int along = _startAxis == Axis::Horizontal ? 0 : 1, across = 1 - along;
    Vector2Int used = Capacity(count);
    const int perLine = used[along];
    // Cuts the block down to the lines in use, so that alignment goes by the cells and not by
    // spare capacity: 5 cells in a capacity of 4 by 6 use 4 by 2.
    used[along] = std::min(perLine, count);
    used[across] = std::min(used[across], LinesFor(count, perLine));
    const int inLastLine = (count - 1) % perLine + 1;

    for (int i = 0; i < count; ++i) {
        Vector2Int cell, block = used;
        cell[along] = i % perLine;
        cell[across] = i / perLine;
        if (AlignsLastLine() && i >= count - inLastLine)
            block[along] = inLastLine;
        for (int side : {0, 1}) {
            // Relies on the order of Corner: bit 0 means right and bit 1 means lower. The first of
            // 3 mirrored columns stands 3 - 1 - 0 = 2 steps in.
            const bool isMirrored = static_cast<int>(_startCorner) >> side & 1;
            const auto steps = static_cast<float>(isMirrored ? block[side] - 1 - cell[side] : cell[side]);
            const float start = StartOffset(side, Extent(side, block[side])) + steps * (_cellSize + _spacing)[side];
            Place(*children[i], side, start, _cellSize[side]);
        }
    }
}

} // namespace engine
