#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Draws the graphics on and below its object in hierarchy order, and with them the sprites, lines and particles that
/// state no sorting. No graphic is drawn outside a canvas. A root canvas in screen space covers the screen, scaled so
/// that the design size always fits. A nested canvas is part of the one above unless it overrides the sorting.
/// Disabling a canvas hides all below it and leaves it running.
class Canvas : public Drawable {
public:
    static constexpr Vector2 DesignSize{1080, 1920};

    RectTransform& GetRectTransform() const { return RectTransform::Require(GetSceneObject()); }
    const Canvas& RootCanvas() const { return _parent ? _parent->RootCanvas() : *this; }
    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides);
    /// Whether its own graphics catch touches.
    bool ReceivesPointers() const { return _receivesPointers; }
    void SetReceivesPointers(bool receives) { _receivesPointers = receives; }

    /// The root's. Without one, a screen-space canvas is drawn over everything, and a world-space one cannot be
    /// touched.
    const Ref<Camera>& GetCamera() const { return RootCanvas()._camera; }
    void SetCamera(Ref<Camera> camera);
    /// Screen pixels to one design pixel.
    static float ScaleFactor();
    /// A canvas that covers the screen through its camera fits itself again where that camera has moved or zoomed since
    /// it was last fitted. It does so in its late update and once more before every drawn frame.
    void FollowCamera();

    Vector2 WorldToScreen(Vector3 world) const;
    /// The point of the canvas's plane that is seen there.
    Vector3 ScreenToWorld(Vector2 screen) const;
    /// The same point, in the space of an object on this canvas.
    Vector2 ScreenToLocal(Vector2 screen, const SceneObject& object) const;

    /// The topmost graphic that a touch there lands on, among those drawn by this canvas.
    Ref<Graphic> Raycast(Vector2 screen) const;
    /// The canvases that are active and enabled, in the order in which they became so.
    static const std::vector<Ref<Canvas>>& AllEnabled();
    /// Enabled, below none that is not, and sorted by itself.
    bool DrawsItself() const;

    Role GetRole() const override { return Role::Host; }
    /// Its graphics, the groups that fade them and the rectangles that they fill note their changes.
    bool KeepsRecord() const override { return true; }
    Sorting EffectiveSorting() const override;
    const Camera* OnlyCamera() const override { return RootCanvas()._isWorldSpace ? nullptr : GetCamera().Get(); }
    bool IsOverlay() const override { return !RootCanvas()._isWorldSpace && !GetCamera(); }
    void Draw(DrawList& list, const Material& material) override { DrawWithGuests(list, material, {}); }
    void DrawWithGuests(DrawList& list, const Material& material, std::span<Drawable* const> guests) override;
    void WhenLoaded() override { GetRectTransform().GetParts().canvas = this; }

private:
    struct DrawState;

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenParentChanged() override;
    void LateUpdate() override;
    void FitToScreen();
    Vector3 FittedPoint(Vector2 pixel) const;
    /// Whether a walk from this canvas stops at an object with these parts.
    bool EndsAt(const RectTransform::Parts& parts) const;
    void DrawTree(const SceneObject& object, DrawList& list, DrawState state) const;
    Ref<Graphic> RaycastTree(const SceneObject& object, Vector3 world, bool receivesPointers) const;

    bool _isWorldSpace = false;
    Ref<Camera> _camera;
    bool _overrideSorting = false;
    bool _receivesPointers = true;
    Ref<Canvas> _parent;
    bool _isFitted = false;
    /// Where two corners of the screen lay in the world when it was last fitted.
    std::pair<Vector3, Vector3> _fittedCorners;

    BOOST_DESCRIBE_CLASS(Canvas, (Drawable), (), (), (_isWorldSpace, _camera, _overrideSorting, _receivesPointers))
};

} // namespace engine
