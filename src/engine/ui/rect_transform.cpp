/*
 * Derives an object's rectangle from its parent's rectangle, its anchors, pivot and size delta,
 * and passes changes on to the rectangles below. The setters for these store their value and call
 * Refresh, which recomputes the rectangle and goes further down only if it changed. Read fills the
 * fields directly, and the rectangle follows from them once loading calls Bind.
 */
#include "engine/ui/rect_transform.h"

#include <cstring>

#include "engine/assets/read.h"
#include "engine/ui/alignment.h"
#include "engine/ui/layout.h"

namespace engine {

RectTransform& RectTransform::Require(SceneObject& object) {
    if (RectTransform* own = Of(object))
        return *own;
    // The component may exist without being the object's anchor yet, so it is searched for before
    // one is added. Binding it here gives the caller a computed rectangle even if its own
    // WhenLoaded has yet to run.
    Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect)
        rect = object.AddComponent<RectTransform>();
    rect->Bind();
    return *rect;
}

RectTransform::~RectTransform() {
    // The anchor would otherwise go on pointing to a destroyed component. If another rectangle has
    // become the anchor, it stays.
    if (OwnerObject() && !OwnerObject()->IsDestroyed() && Of(GetSceneObject()) == this)
        GetSceneObject().SetAnchor(nullptr);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = _rect.Min(), max = _rect.Max();
    std::array<Vector3, 4> corners{{{min, 0}, {min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}}};
    for (Vector3& corner : corners)
        corner = GetSceneObject().TransformPoint(corner);
    return corners;
}

Vector3 RectTransform::WorldCenter() const {
    return GetSceneObject().TransformPoint({_rect.Center(), 0});
}

RectTransform* RectTransform::ParentRect() const {
    for (Ref<SceneObject> above = GetSceneObject().Parent(); above; above = above->Parent())
        if (RectTransform* rect = Of(*above))
            return rect;
    return nullptr;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Needs no Refresh: the rectangle is kept relative to the pivot, so moving the pivot's place
    // leaves it as it is.
    GetSceneObject().SetOffset({position, GetSceneObject().Offset().z});
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::SetSizeOnAxis(int axis, float size) {
    const RectTransform* parent = ParentRect();
    // Solves Refresh's size formula for the delta: a size of 300 in a parent of 400 with anchors
    // at 0.25 and 0.75 needs 300 - 200 = 100. If the parent is resized later, the size follows the
    // anchors again.
    _sizeDelta[axis] = size - (parent ? parent->Size()[axis] * (_anchorMax - _anchorMin)[axis] : 0);
    Refresh();
}

void RectTransform::ForceSize(std::optional<Vector2> size) {
    if (std::exchange(_forcedSize, size) != size)
        Refresh();
}

void RectTransform::WhenEnabled() {
    MarkLayoutDirty(*this);
}

void RectTransform::WhenDisabled() {
    MarkLayoutDirty(*this);
}

void RectTransform::Bind() {
    // Comes before Refresh, because the rectangles below find their parent through the object's
    // anchor.
    GetSceneObject().SetAnchor(this);
    Refresh();
}

void RectTransform::Refresh() {
    const RectTransform* parent = ParentRect();
    const Rect outer = parent ? parent->_rect : Rect();
    // Full anchors in a parent 400 wide with a delta of -20 give 380. Without a parent the delta
    // alone is the size.
    const Vector2 size = _forcedSize.value_or(outer.Size() * (_anchorMax - _anchorMin) + _sizeDelta);
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    _anchorPoint = outer.Min() + outer.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
    // Done even if the rectangle turns out the same, as the anchor point may have moved alone.
    GetSceneObject().InvalidatePose();

    const Rect before = std::exchange(_rect, rect);
    // What is drawn in the rectangle changes with it.
    if (std::memcmp(&before, &rect, sizeof(Rect)) != 0)
        GetSceneObject().NoteDrawnChange();
    if (before == rect)
        return;
    // `_rect` is already replaced, as the rectangles below read it. They are refreshed before
    // OnResized, so its listeners find them up to date.
    RefreshBelow(GetSceneObject());
    if (before.Size() != size) {
        MarkLayoutDirty(*this);
        OnResized.Raise();
    }
}

void RectTransform::RefreshBelow(const SceneObject& object) {
    // Goes by index and asks for the list anew at each step, since a listener of OnResized may
    // change the children on the way.
    for (size_t i = 0; i < object.ChildList().size(); ++i) {
        const SceneObject& child = *object.ChildList()[i];
        if (RectTransform* rect = Of(child))
            rect->Refresh();
        else
            RefreshBelow(child);
    }
}

void Read(const Node& outer, RectTransform& rect) {
    const Node node = outer.For(rect);
    // With both anchors on one point the size delta is the size itself, which is what an authored
    // size means.
    if (!node.IsObject() || node.Find("size") || node.Find("anchor"))
        rect._anchorMin = rect._anchorMax = Vector2(0.5f);
    if (!node.IsObject())
        return Read(node, rect._sizeDelta);

    for (const Node& member : node.Members())
        if (!std::ranges::count(std::array{"anchor", "stretch", "anchorMin", "anchorMax", "pivot", "size", "margin"},
                                member.Key()))
            detail::FailUnknownField(member, typeid(RectTransform));
    auto read = [&](const char* key, auto& value) {
        std::optional<Node> member = node.Find(key);
        if (member && !member->IsNull())
            Read(*member, value);
        return member && !member->IsNull();
    };

    // The order is fixed here, not by the file: "stretch" overrules "anchor" on its axes, and the
    // explicit anchors and pivot overrule both.
    if (Alignment anchor{}; read("anchor", anchor))
        rect._anchorMin = rect._anchorMax = rect._pivot = ToPoint(anchor);
    if (std::string axes; read("stretch", axes)) {
        if (axes != "X" && axes != "Y" && axes != "XY")
            node.Fail(R"("stretch" is "X", "Y" or "XY")");
        for (char axis : axes) {
            rect._anchorMin[axis - 'X'] = 0;
            rect._anchorMax[axis - 'X'] = 1;
        }
    }
    read("anchorMin", rect._anchorMin);
    read("anchorMax", rect._anchorMax);
    read("pivot", rect._pivot);
    read("size", rect._sizeDelta);
    if (Vector4 margin; read("margin", margin)) {
        // The margin comes last because it needs the final size and pivot. Left 10 and right 30
        // with pivot 0.5 shrink the width by 40 and move the pivot by 10 - 20 = -10.
        const Vector2 low(margin.x, margin.y), high(margin.z, margin.w);
        rect._sizeDelta -= low + high;
        rect.SetAnchoredPosition(rect.AnchoredPosition() + low - (low + high) * rect._pivot);
    }
}

} // namespace engine
