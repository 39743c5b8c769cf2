/*
 * Fits canvases that cover the screen, and walks a canvas's objects to draw them or to find what a
 * touch hits. Drawing goes from parent to child and from first child to last; the raycast tries
 * the children last to first and then the parent, so that it meets first what was drawn on top.
 * Both walks stop where `EndsAt` tells them to, and both take account of the groups above the
 * canvas. Enabled canvases stand in one shared list, which is gone through before a frame is drawn
 * to refit those whose view has changed.
 */
#include "engine/ui/canvas.h"

#include "engine/core/context.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"

namespace engine {

namespace {

/// How far before its camera a screen-space canvas stands.
constexpr float PlaneDistance = 10;

AppStatic<std::vector<Ref<Canvas>>> enabledCanvases;

// Turns a disabled component into null as well, so that the walks need a single test for both
// cases.
template <class T>
T* Enabled(const Ref<T>& component) {
    T* alive = component.Get();
    return alive && alive->IsEnabled() ? alive : nullptr;
}

// An object without a rectangle gets empty parts, so a walk passes through it to its children.
// They are static because a reference is returned.
const RectTransform::Parts& PartsOf(const SceneObject& object) {
    static const RectTransform::Parts none;
    const RectTransform* rect = RectTransform::Of(object);
    return rect ? rect->GetParts() : none;
}

/// The groups above a canvas that sorts by itself still govern it.
template <class Visit>
void ForEachGroupAbove(const SceneObject& object, Visit visit) {
    // Starts at the parent: the walks apply the group on the canvas's own object themselves, and
    // its alpha would otherwise count twice.
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent())
        if (const CanvasGroup* group = Enabled(PartsOf(*above).group))
            visit(*group);
}

/// Just before a frame is drawn, every canvas that covers the screen through a camera stands where that camera looks. A
/// canvas's late update follows its camera during the frame, but one made after the late updates began has none in its
/// first frame, and a camera may move or zoom after the canvas's own late update; either would draw that frame's
/// pictures at a wrong size, and make them again at the right one in the next.
class CameraFollowing : public Object {
public:
    CameraFollowing() { Service<FrameLoop>().On(Phase::BeforeDraw).Add(this, &CameraFollowing::FollowAll); }

private:
    void FollowAll() {
        for (const Ref<Canvas>& canvas : Canvas::AllEnabled())
            if (canvas)
                canvas->FollowCamera();
    }
};

} // namespace

// Handed down the tree by value, so a group's fading reaches what is below it but not its
// siblings. A group at 0.5 inside another at 0.5 draws at 0.25.
struct Canvas::DrawState {
    const Material& material;
    std::span<Drawable* const> guests;
    float alpha = 1;

    void DrawGuestsOn(const SceneObject& object, DrawList& list) const {
        for (Drawable* guest : guests) {
            if (&guest->GetSceneObject() != &object)
                continue;
            Material faded = std::as_const(*guest).GetMaterial().Within(material);
            faded.color.a *= alpha;
            list.SetTransform(object.LocalToWorld());
            guest->Draw(list, faded);
        }
    }
};

void Canvas::SetOverrideSorting(bool overrides) {
    // Setting the same value again notes no change.
    if (std::exchange(_overrideSorting, overrides) != overrides) {
        Scenes::NoteRearranged();
        // The canvas above draws it, or no longer.
        NoteDrawnChange();
    }
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = std::move(camera);
    Scenes::NoteRearranged();
    // Fits at once, since the new camera may place the screen's corners elsewhere.
    FitToScreen();
}

// The smaller ratio wins, so that neither side of the design is cut off. A screen of 2160 by 2880
// gives 2 and 1.5, hence 1.5.
float Canvas::ScaleFactor() {
    const Vector2 scales = Vector2(Screen::Size()) / DesignSize;
    return std::min(scales.x, scales.y);
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    return GetCamera() ? GetCamera()->WorldToScreenPoint(world) : world;
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const Ref<Camera>& camera = GetCamera();
    // The canvas's own position supplies the depth, which a screen point lacks. Without a camera,
    // pixels serve as world units.
    return camera ? camera->ScreenToWorldPoint({screen, camera->WorldToScreenPoint(Position()).z}) : Vector3(screen, 0);
}

Vector2 Canvas::ScreenToLocal(Vector2 screen, const SceneObject& object) const {
    return object.InverseTransformPoint(ScreenToWorld(screen));
}

// A disabled canvas further up hides this one even if it overrides the sorting, so the whole chain
// is checked first.
bool Canvas::DrawsItself() const {
    for (const Canvas* canvas = this; canvas; canvas = canvas->_parent.Get())
        if (!canvas->IsActiveAndEnabled())
            return false;
    return !_parent || _overrideSorting;
}

Sorting Canvas::EffectiveSorting() const {
    return _parent && !_overrideSorting ? _parent->EffectiveSorting() : Drawable::EffectiveSorting();
}

// The parent must be looked up before fitting, because only a canvas without one covers the
// screen; `WhenParentChanged` does both.
void Canvas::WhenCreated() {
    WhenLoaded();
    WhenParentChanged();
    Screen::OnResized().Add(this, &Canvas::FitToScreen);
    Service<CameraFollowing>();
}

const std::vector<Ref<Canvas>>& Canvas::AllEnabled() {
    return *enabledCanvases;
}

void Canvas::WhenEnabled() {
    enabledCanvases->emplace_back(this);
}

void Canvas::WhenDisabled() {
    std::erase(*enabledCanvases, Ref(this));
}

void Canvas::WhenParentChanged() {
    // The search begins one object up, so that the canvas does not find itself.
    Ref<SceneObject> above = GetSceneObject().Parent();
    _parent = above ? above->GetComponentInParent<Canvas>() : nullptr;
    FitToScreen();
}

void Canvas::FitToScreen() {
    SceneObject& object = GetSceneObject();
    const bool coversScreen = !_parent && !_isWorldSpace;
    // Undoes the fit only on the change from covering to not covering. Later calls leave the scale
    // and offset of a nested or world-space canvas alone.
    if (std::exchange(_isFitted, coversScreen) && !coversScreen) {
        object.SetOffset({});
        object.SetLocalScale(Vector3(1));
        GetRectTransform().ForceSize(std::nullopt);
    }
    if (!coversScreen)
        return;

    const Vector2 screen = Screen::Size();
    // The bottom-left and top-left corners. Their distance over the screen's height gives the
    // world size of a pixel, and `FollowCamera` compares them later to notice a change.
    _fittedCorners = {FittedPoint({}), FittedPoint({0, screen.y})};
    const float unitsPerPixel = glm::distance(_fittedCorners.first, _fittedCorners.second) / screen.y;
    // At 2160 by 2880 the factor is 1.5 and the rectangle 1440 by 1920: the full design height,
    // with width to spare. The scale below turns these units back into pixels, and those into
    // world units.
    GetRectTransform().ForceSize(screen / ScaleFactor());
    object.SetLocalScale(Vector3(unitsPerPixel * ScaleFactor()));
    object.SetPosition(FittedPoint(screen * GetRectTransform().Pivot()));
}

Vector3 Canvas::FittedPoint(Vector2 pixel) const {
    return _camera ? _camera->ScreenToWorldPoint({pixel, PlaneDistance}) : Vector3(pixel, 0);
}

void Canvas::FollowCamera() {
    if (_isFitted && _fittedCorners != std::pair(FittedPoint({}), FittedPoint({0, Screen::Size().y})))
        FitToScreen();
}

void Canvas::LateUpdate() {
    FollowCamera();
}

// The walk's own canvas is let through, or a canvas that overrides the sorting would stop at its
// first object.
bool Canvas::EndsAt(const RectTransform::Parts& parts) const {
    const Canvas* nested = parts.canvas.Get();
    return nested && nested != this && (!nested->IsEnabled() || nested->_overrideSorting);
}

void Canvas::DrawWithGuests(DrawList& list, const Material& material, std::span<Drawable* const> guests) {
    // The walk of the canvas above already reaches these objects; drawing here too would show them
    // twice.
    if (_parent && !_overrideSorting)
        return;
    DrawState state{material, guests};
    ForEachGroupAbove(GetSceneObject(), [&](const CanvasGroup& group) { state.alpha *= group.Alpha(); });
    DrawTree(GetSceneObject(), list, state);
}

void Canvas::DrawTree(const SceneObject& object, DrawList& list, DrawState state) const {
    const RectTransform::Parts& parts = PartsOf(object);
    // Multiplied before the test below, so that a group faded to nothing skips its whole subtree.
    if (const CanvasGroup* group = Enabled(parts.group))
        state.alpha *= group->Alpha();
    if (!object.IsActiveSelf() || state.alpha <= 0 || EndsAt(parts))
        return;

    Graphic* graphic = Enabled(parts.graphic);
    const Mask* mask = Enabled(parts.mask);
    if (graphic || mask)
        list.SetTransform(object.LocalToWorld());
    if (graphic && (!mask || mask->ShowsGraphic())) {
        const Color color = graphic->GetColor();
        const Paint paint = std::as_const(*graphic)
                                .GetMaterial()
                                .Within(state.material)
                                .ToPaint(color.WithAlpha(color.a * state.alpha));
        // An inverting graphic shows outside the mask around it. The side is set back right after,
        // so that its children are masked as usual.
        if (graphic->InvertsMask())
            list.SetMaskSide(MaskSide::Outside);
        graphic->Draw(list, paint);
        if (graphic->InvertsMask())
            list.SetMaskSide(MaskSide::Inside);
    }

    // With a graphic, its shape becomes the mask, drawn with a default paint, so fading plays no
    // part in it. Without one, the rectangle clips.
    if (mask && graphic) {
        list.BeginMask();
        graphic->Draw(list, {});
        list.EndMask();
    } else if (mask) {
        list.PushClip(mask->GetRectTransform().GetRect());
    }
    // Guests come after the mask is set and before the children, so they are masked too and lie
    // beneath the children.
    state.DrawGuestsOn(object, list);
    for (const auto& child : object.ChildList())
        DrawTree(*child, list, state);
    // Must take the same branch as above, as a mask and a clip are popped by different calls.
    if (mask)
        graphic ? list.PopMask() : list.PopClip();
}

Ref<Graphic> Canvas::Raycast(Vector2 screen) const {
    // Without a camera, `ScreenToWorld` returns plain pixels, which say nothing about a canvas
    // placed in the world.
    bool isTouchable = !RootCanvas()._isWorldSpace || GetCamera();
    ForEachGroupAbove(GetSceneObject(), [&](const CanvasGroup& group) { isTouchable &= group.BlocksRaycasts(); });
    return isTouchable ? RaycastTree(GetSceneObject(), ScreenToWorld(screen), _receivesPointers) : nullptr;
}

Ref<Graphic> Canvas::RaycastTree(const SceneObject& object, Vector3 world, bool receivesPointers) const {
    const RectTransform::Parts& parts = PartsOf(object);
    const CanvasGroup* group = Enabled(parts.group);
    if (!object.IsActiveSelf() || EndsAt(parts) || (group && !group->BlocksRaycasts()))
        return {};
    // A nested canvas's own setting replaces the inherited one for all below it, whether it allows
    // touches or refuses them.
    if (parts.canvas)
        receivesPointers = parts.canvas->_receivesPointers;

    const Mask* mask = Enabled(parts.mask);
    // The rectangle decides here, even where a graphic gives the drawn mask its shape.
    const bool isMaskedOut = mask && !mask->GetRectTransform().GetRect().Contains(object.InverseTransformPoint(world));
    for (const auto& child : object.ChildList() | std::views::reverse) {
        const Graphic* own = PartsOf(*child).graphic.Get();
        // Inside the mask only children that do not invert it are tried, outside only those that
        // do.
        if (!mask || isMaskedOut == (own && own->InvertsMask()))
            if (Ref<Graphic> hit = RaycastTree(*child, world, receivesPointers))
                return hit;
    }

    // What is scaled to nothing would take every point for its own origin.
    Graphic* graphic = Enabled(parts.graphic);
    const bool isHit = graphic && receivesPointers && graphic->IsRaycastTarget() &&
                       object.Scale().x * object.Scale().y != 0 &&
                       graphic->HitTest(object.InverseTransformPoint(world));
    return isHit ? graphic : nullptr;
}

} // namespace engine
