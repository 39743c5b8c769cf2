/*
 * Sizes and arranges objects through the layout controllers on them. A change marks the topmost
 * object of an unbroken chain of controllers, and the queue rebuilds the marked objects before the
 * frame is drawn. A rebuild finishes axis 0 before axis 1, and on each axis fits sizes from the
 * children up, then arranges from the parent down. Registered canvas elements are called around
 * that work, once per registration.
 */
#include "engine/ui/layout.h"

#include "engine/core/context.h"
#include "engine/scene/frame_loop.h"

namespace engine {

namespace {

template <class T>
T* AsEnabled(const std::shared_ptr<Component>& component) {
    // The pointer is borrowed from the component list, and is null for a disabled component or one
    // of another type.
    return component->IsEnabled() ? FastCast<T>(component.get()) : nullptr;
}

bool HasController(const SceneObject& object) {
    return std::ranges::any_of(object.ComponentList(), &AsEnabled<ILayoutController>);
}

void RunControllers(const SceneObject& object, int axis, bool sizesItself) {
    for (const auto& component : object.ComponentList())
        if (auto* controller = AsEnabled<ILayoutController>(component))
            if (controller->SizesItself() == sizesItself)
                controller->SetLayout(axis);
}

/// From the inside out, since a group measures the sizes that its children have given themselves.
void FitSizes(const SceneObject& object, int axis) {
    for (const Ref<SceneObject>& child : object.Children())
        if (child && child->IsActiveSelf())
            FitSizes(*child, axis);
    RunControllers(object, axis, true);
}

void Arrange(const SceneObject& object, int axis) {
    // An object settles its own size before it places its children, and they are visited after
    // that, with the sizes they were given.
    for (bool sizesItself : {true, false})
        RunControllers(object, axis, sizesItself);
    for (const Ref<SceneObject>& child : object.Children())
        if (child && child->IsActiveSelf())
            Arrange(*child, axis);
}

class LayoutQueue : public Object {
public:
    LayoutQueue() { Service<FrameLoop>().On(Phase::BeforeDraw).Add(this, &LayoutQueue::RebuildAll); }

    void Add(SceneObject& object) {
        // Marks made during a rebuild are dropped, and an object already waiting is not added
        // twice.
        if (_depth == 0 && std::ranges::count(_dirty, Ref(&object)) == 0)
            _dirty.emplace_back(&object);
    }

    void Register(Component& element) {
        // Refused during an update, so an element cannot put itself back in the queue from its own
        // callbacks.
        if (!_isUpdating && std::ranges::count(_elements, Ref(&element)) == 0)
            _elements.emplace_back(&element);
    }

    void Unregister(const Component& element) {
        std::erase_if(_elements, [&](const Ref<Component>& registered) { return registered.Get() == &element; });
    }

    bool IsUpdating() const { return _isUpdating; }

    void Rebuild(const SceneObject& object) {
        ++_depth;
        // Width comes first because a height may depend on it, as a wrapping label's does.
        for (int axis : {0, 1})
            Guarded(&object, [&] {
                FitSizes(object, axis);
                Arrange(object, axis);
            });
        --_depth;
    }

    void RebuildAll() {
        // A callback may ask for a layout update, which must not start a second pass inside this
        // one.
        if (_isUpdating)
            return;
        _isUpdating = true;
        // Taken out of the member, so that unregistering during the callbacks cannot disturb the
        // walk.
        const std::vector<Ref<Component>> elements = std::exchange(_elements, {});
        Tell(elements, [](ICanvasElement& element) { element.Rebuild(CanvasUpdate::Prelayout); });
        // Taken after Prelayout, so what that marks is rebuilt in this pass. Marks from the later
        // callbacks wait for the next one.
        for (const Ref<SceneObject>& object : std::exchange(_dirty, {}))
            if (object && object->IsActiveInHierarchy())
                Rebuild(*object);
        Tell(elements, [](ICanvasElement& element) { element.Rebuild(CanvasUpdate::Layout); });
        Tell(elements, [](ICanvasElement& element) { element.Rebuild(CanvasUpdate::PostLayout); });
        Tell(elements, [](ICanvasElement& element) {
            element.LayoutComplete();
            element.GraphicUpdateComplete();
        });
        _isUpdating = false;
    }

private:
    template <class Call>
    static void Tell(const std::vector<Ref<Component>>& elements, Call call) {
        // Checked anew at each stage, as an earlier call may have destroyed or disabled an
        // element.
        for (const Ref<Component>& element : elements)
            if (element && element->IsActiveAndEnabled())
                Guarded(element.Get(), [&] { call(dynamic_cast<ICanvasElement&>(*element)); });
    }

    std::vector<Ref<SceneObject>> _dirty;
    std::vector<Ref<Component>> _elements;
    // Set for the whole pass, while _depth covers just the rebuilding of objects.
    bool _isUpdating = false;
    /// What a rebuild resizes is rebuilt with it, and needs no mark.
    int _depth = 0;
};

} // namespace

LayoutSizes MeasureLayout(const RectTransform& rect, int axis) {
    // The largest value of each kind wins among the elements, and a LayoutElement then replaces
    // those it states.
    LayoutSizes sizes{0, 0, 0}, overruled;
    for (const auto& component : rect.GetSceneObject().ComponentList()) {
        if (const auto* element = AsEnabled<ILayoutElement>(component)) {
            const LayoutSizes own = element->Measure(axis);
            sizes = {std::max(sizes.min, own.min), std::max(sizes.preferred, own.preferred),
                     std::max(sizes.flexible, own.flexible)};
        } else if (const auto* overruler = AsEnabled<LayoutElement>(component)) {
            // With several enabled, the last one counts alone.
            overruled = overruler->Sizes(axis);
        }
    }
    for (auto size : {&LayoutSizes::min, &LayoutSizes::preferred, &LayoutSizes::flexible})
        if (overruled.*size >= 0)
            sizes.*size = overruled.*size;
    // A minimum of 50 with a preference of 30 gives a preference of 50.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

void MarkLayoutDirty(const RectTransform& rect) {
    Ref<SceneObject> root = &rect.GetSceneObject();
    if (root->IsTemplate())
        return;
    // The climb stops at the first parent without an enabled controller, even if there is one
    // further up.
    while (root->Parent() && HasController(*root->Parent()))
        root = root->Parent();
    // Without a controller here, there is nothing to run and no mark is made.
    if (HasController(*root))
        Service<LayoutQueue>().Add(*root);
}

void RebuildLayoutNow(const RectTransform& rect) {
    // Starts at this very object, without climbing, and leaves its mark in the queue if it has
    // one.
    Service<LayoutQueue>().Rebuild(rect.GetSceneObject());
}

void RegisterForLayoutRebuild(Component& element) {
    // Checked on entry, because the queue later casts each element by reference, which would throw
    // in the middle of a pass.
    if (!dynamic_cast<ICanvasElement*>(&element))
        throw std::logic_error(element.DebugName() + " is no canvas element");
    Service<LayoutQueue>().Register(element);
}

void UnregisterFromLayoutRebuild(const Component& element) {
    Service<LayoutQueue>().Unregister(element);
}

bool IsRebuildingLayout() {
    return Service<LayoutQueue>().IsUpdating();
}

void ForceLayoutUpdate() {
    // Does nothing when called from within an update.
    Service<LayoutQueue>().RebuildAll();
}

void LayoutElement::SetSizes(int axis, LayoutSizes sizes) {
    _min[axis] = sizes.min;
    _preferred[axis] = sizes.preferred;
    _flexible[axis] = sizes.flexible;
    // Passing a negative size gives that value back to the measured elements.
    MarkLayoutDirty(GetRectTransform());
}

} // namespace engine
