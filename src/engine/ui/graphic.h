// What a canvas draws, and the components that fade and cut it.
#pragma once

#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class DrawList;

/// The one visible thing of a UI object. With a clear colour it is an invisible target for touches. A change of what
/// it draws is noted (NoteDrawnChange), so that its canvas can keep what it drew while nothing changes.
class Graphic : public UiComponent {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) {
        if (Rewrite(_color, color))
            NoteDrawnChange();
    }
    void SetAlpha(float alpha) {
        if (Rewrite(_color.a, alpha))
            NoteDrawnChange();
    }
    /// A change through the reference must come before the next frame is drawn, as it is noted then.
    Material& GetMaterial() {
        NoteDrawnChange();
        return _material;
    }
    const Material& GetMaterial() const { return _material; }

    /// Whether it catches touches; by default it lets them through.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }
    /// What is taken off the touch area: left, bottom, right, top.
    Vector4 RaycastPadding() const { return _raycastPadding; }
    void SetRaycastPadding(Vector4 padding) { _raycastPadding = padding; }

    /// Whether a touch at this point of the object's own space lands on it.
    virtual bool HitTest(Vector2 local) const;
    /// The list's transform is this object's, and the paint has the colour in it.
    virtual void Draw(DrawList& list, const Paint& paint) = 0;
    /// True to show outside the nearest mask above, instead of inside it.
    virtual bool InvertsMask() const { return false; }

private:
    void Enter(RectTransform::Parts& parts) override { parts.graphic = this; }

    Color _color = Color::White();
    Material _material;
    bool _raycastTarget = false;
    Vector4 _raycastPadding;

    BOOST_DESCRIBE_CLASS(Graphic, (UiComponent), (), (), (_color, _material, _raycastTarget, _raycastPadding))
};

/// Fades, locks or makes untouchable everything on and below its object. A clear group can still be touched.
class CanvasGroup : public UiComponent {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) {
        if (Rewrite(_alpha, Clamp01(alpha)))
            NoteDrawnChangeBelow();
    }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    void Enter(RectTransform::Parts& parts) override { parts.group = this; }

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;

    BOOST_DESCRIBE_CLASS(CanvasGroup, (UiComponent), (), (), (_alpha, _interactable, _blocksRaycasts))
};

/// Confines the children to the shape of its object's graphic or, when there is none, to its rectangle. Touches are
/// confined to the rectangle.
class Mask : public UiComponent {
public:
    bool ShowsGraphic() const { return _showsGraphic; }

private:
    void Enter(RectTransform::Parts& parts) override { parts.mask = this; }

    bool _showsGraphic = false;

    BOOST_DESCRIBE_CLASS(Mask, (UiComponent), (), (), (_showsGraphic))
};

} // namespace engine
