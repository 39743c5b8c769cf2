// Components that place the active children of their object: in a row, in a column or in a grid.
#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/layout.h"

namespace engine {

/// Places along an axis are measured from the left, or from the top.
class LayoutGroup : public UiComponent, public ILayoutElement, public ILayoutController {
protected:
    void WhenEnabled() override { MarkLayoutDirty(GetRectTransform()); }
    void WhenChildrenChanged() override { MarkLayoutDirty(GetRectTransform()); }

    std::vector<RectTransform*> LaidOutChildren() const;
    /// Of both sides.
    float Padding(int axis) const { return _padding[axis] + _padding[axis + 2]; }
    /// The size less the padding.
    float Room(int axis) const { return GetRectTransform().Size()[axis] - Padding(axis); }
    /// Where a block of that size begins, by the padding and the alignment.
    float StartOffset(int axis, float requiredSize) const;
    static void Place(RectTransform& child, int axis, float start, float size);

private:
    /// Left, bottom, right, top.
    Vector4 _padding;
    Alignment _childAlignment = Alignment::Center;

    BOOST_DESCRIBE_CLASS(LayoutGroup, (UiComponent), (), (), (_padding, _childAlignment))
};

class LinearLayoutGroup : public LayoutGroup {
public:
    LayoutSizes Measure(int axis) const override;
    void SetLayout(int axis) override;

private:
    virtual int MainAxis() const = 0;
    LayoutSizes MeasureChild(const RectTransform& child, int axis) const;

    float _spacing = 0;
    /// Whether children get the size that they ask for; otherwise they keep the one they have.
    bool _controlsWidth = false, _controlsHeight = false;

    BOOST_DESCRIBE_CLASS(LinearLayoutGroup, (LayoutGroup), (), (), (_spacing, _controlsWidth, _controlsHeight))
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
    int MainAxis() const override { return 0; }

    BOOST_DESCRIBE_CLASS(HorizontalLayoutGroup, (LinearLayoutGroup), (), (), ())
};

class VerticalLayoutGroup : public LinearLayoutGroup {
    int MainAxis() const override { return 1; }

    BOOST_DESCRIBE_CLASS(VerticalLayoutGroup, (LinearLayoutGroup), (), (), ())
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    BOOST_DESCRIBE_NESTED_ENUM(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
    enum class Axis { Horizontal, Vertical };
    BOOST_DESCRIBE_NESTED_ENUM(Axis, Horizontal, Vertical)
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    BOOST_DESCRIBE_NESTED_ENUM(Constraint, Flexible, FixedColumnCount, FixedRowCount)

    LayoutSizes Measure(int axis) const override;
    void SetLayout(int axis) override;

private:
    /// Whether a shorter last line is aligned as a block of its own.
    virtual bool AlignsLastLine() const { return false; }
    /// The columns and rows that `count` cells may take.
    Vector2Int Capacity(int count) const;
    float Extent(int axis, int cells) const;

    Vector2 _cellSize{100}, _spacing;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;

    BOOST_DESCRIBE_CLASS(GridLayoutGroup, (LayoutGroup), (), (),
                         (_cellSize, _spacing, _startCorner, _startAxis, _constraint, _constraintCount))
};

} // namespace engine
