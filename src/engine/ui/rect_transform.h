#pragma once

#include "engine/assets/node.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;

/// Gives its object a rectangle within that of the nearest such object above. The anchors are two points of the
/// parent's rectangle, as shares of it; the size is their distance plus the size delta. The object's offset is the
/// anchored position. By default it fills its parent.
///
/// Authored as `[width, height]`, or with "anchor" (an Alignment, which also sets the pivot), "size", "stretch" ("X" or
/// "Y"), "anchorMin", "anchorMax", "pivot", and "margin" (one number, or [left, bottom, right, top]).
class RectTransform : public Component, public TransformAnchor {
public:
    /// The UI components of the same object, which enter themselves here so that a walk need not search for them.
    struct Parts {
        Ref<Graphic> graphic;
        Ref<CanvasGroup> group;
        Ref<Mask> mask;
        Ref<Canvas> canvas;
    };

    /// Raised when the rectangle's size has changed.
    Event<> OnResized;

    /// The object's own, or null.
    static RectTransform* Of(const SceneObject& object) { return static_cast<RectTransform*>(object.Anchor()); }
    /// The object's own, which it is given if it has none.
    static RectTransform& Require(SceneObject& object);

    ~RectTransform() override;

    /// In the object's own space, where the pivot is the origin.
    const Rect& GetRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    Vector3 WorldCenter() const;
    RectTransform* ParentRect() const;

    Vector2 AnchoredPosition() const { return GetSceneObject().Offset(); }
    void SetAnchoredPosition(Vector2 position);
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    /// Sets the size itself on one axis, whatever the anchors.
    void SetSizeOnAxis(int axis, float size);
    /// For a root canvas: a size that overrules the anchors, for as long as it is set.
    void ForceSize(std::optional<Vector2> size);

    Parts& GetParts() { return _parts; }
    const Parts& GetParts() const { return _parts; }

    Vector2 AnchorPoint() const override { return _anchorPoint; }
    void WhenLoaded() override { Bind(); }
    friend void Read(const Node& node, RectTransform& rect);

private:
    void WhenCreated() override { Bind(); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenParentChanged() override { Refresh(); }

    void Bind();
    void Refresh();
    static void RefreshBelow(const SceneObject& object);

    Vector2 _anchorMin{0}, _anchorMax{1}, _pivot{0.5f}, _sizeDelta;
    std::optional<Vector2> _forcedSize;
    Rect _rect;
    Vector2 _anchorPoint;
    Parts _parts;

    BOOST_DESCRIBE_CLASS(RectTransform, (Component), (), (), ())
};

/// A component that works on its object's rectangle, and gives the object one if it has none.
class UiComponent : public Component {
public:
    RectTransform& GetRectTransform() const { return RectTransform::Require(GetSceneObject()); }
    void WhenLoaded() override { Enter(GetRectTransform().GetParts()); }

protected:
    void WhenCreated() override { Enter(GetRectTransform().GetParts()); }

private:
    virtual void Enter(RectTransform::Parts& /*parts*/) {}

    BOOST_DESCRIBE_CLASS(UiComponent, (Component), (), (), ())
};

} // namespace engine
