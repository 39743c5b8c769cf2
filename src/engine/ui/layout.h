// Automatic layout: elements say what size they want, and controllers place rectangles. Axis 0 is x and 1 is y. Changed
// layouts are rebuilt once a frame, before drawing: all widths first, then all heights.
#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// A negative size leaves the matter to other elements.
struct LayoutSizes {
    float min = -1, preferred = -1, flexible = -1;
};

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSizes Measure(int axis) const = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    /// Whether it sizes its own object, which happens before a group on that object places its children.
    virtual bool SizesItself() const { return false; }
};

/// What the object's enabled elements ask for; none of the sizes is negative.
LayoutSizes MeasureLayout(const RectTransform& rect, int axis);
void MarkLayoutDirty(const RectTransform& rect);
void RebuildLayoutNow(const RectTransform& rect);

/// Overrules what the object's other elements ask for.
class LayoutElement : public UiComponent {
public:
    bool IgnoresLayout() const { return _ignoreLayout; }
    LayoutSizes Sizes(int axis) const { return {_min[axis], _preferred[axis], _flexible[axis]}; }
    void SetSizes(int axis, LayoutSizes sizes);

private:
    bool _ignoreLayout = false;
    Vector2 _min{-1}, _preferred{-1}, _flexible{-1};

    BOOST_DESCRIBE_CLASS(LayoutElement, (UiComponent), (), (), (_ignoreLayout, _min, _preferred, _flexible))
};

} // namespace engine
