// Automatic layout: elements say what size they want, and controllers place rectangles. Axis 0 is x and 1 is y. Changed
// layouts are rebuilt once a frame, before drawing: all widths first, then all heights. Components that registered for
// the rebuild hear its phases: before anything is placed, after, and once it is all done.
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

/// The phases of a rebuild, in order. The changed layouts are placed in the `Layout` phase, before the registered
/// components hear it.
enum class CanvasUpdate { Prelayout, Layout, PostLayout };
BOOST_DESCRIBE_ENUM(CanvasUpdate, Prelayout, Layout, PostLayout)

/// A component that registers for the rebuild implements this.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate phase) = 0;
    /// After the last phase.
    virtual void LayoutComplete() {}
    /// After LayoutComplete: graphics draw from their state, so they are up to date by then too.
    virtual void GraphicUpdateComplete() {}
};

/// What the object's enabled elements ask for; none of the sizes is negative.
LayoutSizes MeasureLayout(const RectTransform& rect, int axis);
void MarkLayoutDirty(const RectTransform& rect);
void RebuildLayoutNow(const RectTransform& rect);

/// Lets `element`, which implements ICanvasElement, hear the next rebuild, once. Ignored while a rebuild runs.
void RegisterForLayoutRebuild(Component& element);
void UnregisterFromLayoutRebuild(const Component& element);
/// Whether the rebuild before drawing, or one that was forced, is under way.
bool IsRebuildingLayout();
/// Runs the rebuild that is due now rather than before drawing.
void ForceLayoutUpdate();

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
