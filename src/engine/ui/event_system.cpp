/*
 * Turns pointer and wheel input into calls on scene objects. A position is raycast through the
 * enabled canvases from the top one down, and the graphic that is hit leads upwards to the nearest
 * object with an enabled handler. BeginPress records the objects it found in _presses, and
 * MovePress and EndPress look the press up there, so later events go to those objects whatever
 * lies under the pointer by then. The enabled systems share one list, whose last entry takes new
 * presses and scrolling.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

/// In design pixels.
constexpr float DragThreshold = 20;

// In the order of enabling, so the back one is the newest.
AppStatic<std::vector<Ref<EventSystem>>> enabledSystems;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<SceneObject>& object) {
    std::vector<Ref<Handler>> handlers = object ? object->GetComponents<Handler>() : std::vector<Ref<Handler>>();
    // Handlers must also be components, as the cast is used unchecked.
    std::erase_if(handlers,
                  [](const auto& handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

template <class Handler>
Ref<SceneObject> NearestWith(const Ref<Graphic>& hit) {
    Ref<SceneObject> object = hit ? &hit->GetSceneObject() : nullptr;
    // An object whose handlers are all disabled is passed over. With none up to the root, the
    // result is null.
    while (object && HandlersOn<Handler>(object).empty())
        object = object->Parent();
    return object;
}

/// Where a component comes in a walk over the whole scene, as a key that sorts in that order: the places of its object
/// and of that object's ancestors among their siblings, from the root down, each one past its place, and then a zero
/// and its own place on its object, since an object's components come before its children.
std::vector<std::size_t> PlaceInScene(const Component& component) {
    std::vector<std::size_t> place;
    for (const SceneObject* object = &component.GetSceneObject(); object;) {
        const SceneObject* parent = object->Parent().Get();
        const auto& siblings = parent ? parent->ChildList() : Service<Scenes>().Roots();
        // The second root's third child gives 3, then 2, which is reversed to {2, 3}. Its
        // component at index 1 ends as {2, 3, 0, 1}, after {2, 0, 4} on the root itself, since
        // places start at 1 and so stay above the zero.
        place.push_back(
            static_cast<std::size_t>(std::ranges::find(siblings, object, &std::shared_ptr<SceneObject>::get) -
                                     siblings.begin()) +
            1);
        object = parent;
    }
    std::ranges::reverse(place);
    place.push_back(0);
    const auto& components = component.GetSceneObject().ComponentList();
    place.push_back(static_cast<std::size_t>(
        std::ranges::find(components, &component, &std::shared_ptr<Component>::get) - components.begin()));
    return place;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Parameter), const Argument& argument) {
    // The list is a snapshot, and a handler may destroy a later one, hence the check before each
    // call.
    for (const Ref<Handler>& handler : HandlersOn<Handler>(object))
        if (handler)
            Guarded(handler.GetObject(), [&] { (*handler.*method)(argument); });
}

} // namespace

Ref<EventSystem> EventSystem::Current() {
    return enabledSystems->empty() ? nullptr : enabledSystems->back();
}

Ref<Graphic> EventSystem::Raycast(Vector2 screen) {
    // Only the enabled canvases, which are few, are looked at; among equals, the later in the scene is on top.
    std::vector<Ref<Canvas>> canvases = Canvas::AllEnabled();
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->DrawsItself(); });
    std::vector<std::pair<Ref<Canvas>, std::vector<std::size_t>>> placed;
    placed.reserve(canvases.size());
    for (Ref<Canvas>& canvas : canvases) {
        // Worked out before the canvas is moved from, and once per canvas instead of at each
        // comparison.
        std::vector<std::size_t> place = PlaceInScene(*canvas);
        placed.emplace_back(std::move(canvas), std::move(place));
    }
    std::ranges::sort(placed, {}, [](const auto& entry) {
        const Canvas& canvas = *entry.first;
        const Ref<Camera>& camera = canvas.GetCamera();
        using Depth = decltype(camera->Depth());
        // Compared from left to right: an overlay beats a camera of any depth, and the place in
        // the scene settles what is still equal. The type is spelled out so that the place is
        // referred to, not copied.
        return std::tuple<bool, Depth, Sorting, const std::vector<std::size_t>&>(
            canvas.IsOverlay(), camera ? camera->Depth() : Depth{}, canvas.EffectiveSorting(), entry.second);
    });
    canvases.clear();
    for (auto& entry : placed)
        canvases.push_back(std::move(entry.first));
    // The sort puts the topmost last, so the walk runs backwards and the first hit wins.
    for (const Ref<Canvas>& canvas : canvases | std::views::reverse)
        if (Ref<Graphic> hit = canvas->Raycast(screen))
            return hit;
    return {};
}

bool EventSystem::IsPointerOverUi() {
    return static_cast<bool>(Raycast(Service<Input>().MousePosition()));
}

void EventSystem::WhenEnabled() {
    enabledSystems->emplace_back(this);
    Input& input = Service<Input>();
    // Each enabled system listens, not just the current one, so that a press begun here also ends
    // here after a newer system takes over.
    input.OnPointerDown.Add(this, &EventSystem::BeginPress);
    input.OnPointerMove.Add(this, &EventSystem::MovePress);
    input.OnPointerUp.Add(this, &EventSystem::EndPress);
    input.OnWheel.Add(this, &EventSystem::Scroll);
}

void EventSystem::WhenDisabled() {
    std::erase(*enabledSystems, Ref(this));
    UnsubscribeAll();
    // EndPress erases the entry, so the pointer is copied out of it first, and each pass shortens
    // the list.
    while (!_presses.empty())
        EndPress(PointerPtr(_presses.back().pointer));
}

void EventSystem::BeginPress(const PointerPtr& pointer) {
    if (Current() != this)
        return;
    Ref<Graphic> hit = Raycast(pointer->position);
    const Press press{pointer, NearestWith<IPointerHandler>(hit), NearestWith<IDragHandler>(hit)};
    // Recorded before any handler runs, so that a handler that disables this system finds the
    // press to release.
    _presses.push_back(press);
    OnPressed.Raise(hit ? &hit->GetSceneObject() : nullptr);
    Send(press.pressed, &IPointerHandler::OnPointerDown, pointer);
    Send(press.dragged, &IDragHandler::OnInitializePotentialDrag, pointer);
}

void EventSystem::MovePress(const PointerPtr& pointer) {
    auto press = std::ranges::find(_presses, pointer, &Press::pointer);
    if (press == _presses.end() || !press->dragged)
        return;
    // Copied, because a handler may change _presses and leave the iterator invalid.
    const Ref<SceneObject> dragged = press->dragged;
    if (!press->isDragging) {
        // At a scale factor of 1.5, the pointer must be 30 pixels from where it was pressed.
        if (glm::distance(pointer->position, pointer->pressPosition) < DragThreshold * Canvas::ScaleFactor())
            return;
        press->isDragging = true;
        // Emptying the pressed object makes this its one release, and EndPress then sees no click.
        if (press->pressed != dragged)
            Send(std::exchange(press->pressed, {}), &IPointerHandler::OnPointerUp, pointer);
        Send(dragged, &IDragHandler::OnBeginDrag, pointer);
    }
    Send(dragged, &IDragHandler::OnDrag, pointer);
}

void EventSystem::EndPress(const PointerPtr& pointer) {
    auto found = std::ranges::find(_presses, pointer, &Press::pointer);
    if (found == _presses.end())
        return;
    const Press press = std::move(*found);
    _presses.erase(found);
    // Decided before the release is sent, as its handlers may move or hide what lies under the
    // pointer. Handler objects are compared, not graphics, so another graphic of the same button
    // still counts.
    const bool isClick = press.pressed && IsActiveAndEnabled() && !pointer->isCanceled &&
                         NearestWith<IPointerHandler>(Raycast(pointer->position)) == press.pressed;
    Send(press.pressed, &IPointerHandler::OnPointerUp, pointer);
    if (isClick)
        Send(press.pressed, &IPointerHandler::OnPointerClick, pointer);
    if (press.isDragging)
        Send(press.dragged, &IDragHandler::OnEndDrag, pointer);
}

void EventSystem::Scroll(Vector2 notches) {
    if (Current() == this)
        Send(NearestWith<IScrollHandler>(Raycast(Service<Input>().MousePosition())), &IScrollHandler::OnScroll,
             notches);
}

} // namespace engine
