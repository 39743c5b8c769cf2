/*
 * Queues input as it arrives and plays it back once a frame. The public calls only append to
 * `_pending`; Update, run in the input phase, applies the entries in order and raises the events.
 * A release that must wait holds back everything queued behind it, which keeps the order.
 */
#include "engine/input/input.h"

#include "engine/core/context.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame_loop.h"

namespace engine {

Input::Input() {
    Service<FrameLoop>().On(Phase::Input).Add([] { Service<Input>().Update(); });
}

void Input::Press(Vector2 position, int id) {
    _pending.emplace_back(PointerAction{PointerAction::Kind::Press, id, position});
}

void Input::Move(Vector2 position, int id) {
    _pending.emplace_back(PointerAction{PointerAction::Kind::Move, id, position});
}

void Input::Release(int id) {
    _pending.emplace_back(PointerAction{PointerAction::Kind::Release, id});
}

void Input::Scroll(Vector2 notches) {
    _pending.emplace_back(WheelAction{notches});
}

void Input::Type(std::string text) {
    _pending.emplace_back(TextAction{std::move(text)});
}

void Input::PressKey(Key key) {
    _pending.emplace_back(key);
}

void Input::CancelPointers() {
    _pending.emplace_back(Cancellation{});
}

void Input::Update() {
    _wentDown = _wentUp = false;
    _changedThisFrame.clear();
    while (!_pending.empty() && !MustWait(_pending.front())) {
        // Taken off the queue before it is applied, because handlers may queue more input. What
        // they add is reached in this same loop.
        const Pending next = std::move(_pending.front());
        _pending.pop_front();
        std::visit([this](const auto& action) { Apply(action); }, next);
    }
}

bool Input::MustWait(const Pending& pending) const {
    const auto* action = std::get_if<PointerAction>(&pending);
    // After a press and release queued together, the press is applied now and the release next
    // frame, once the list has been cleared.
    return action && action->kind == PointerAction::Kind::Release && std::ranges::count(_changedThisFrame, action->id);
}

void Input::Apply(const PointerAction& action) {
    switch (action.kind) {
    case PointerAction::Kind::Press:
        return BeginPress(action.id, action.position);
    case PointerAction::Kind::Move:
        return MovePointer(action.id, action.position);
    case PointerAction::Kind::Release:
        if (std::shared_ptr<Pointer> pointer = Find(action.id))
            EndPress(pointer);
    }
}

void Input::Apply(Cancellation) {
    while (!_pointers.empty()) {
        // Set before EndPress, so that OnPointerUp handlers already see it.
        _pointers.back()->isCanceled = true;
        EndPress(_pointers.back());
    }
}

void Input::BeginPress(int id, Vector2 position) {
    const bool isOnScreen = Rect::FromCorners({}, Screen::Size()).Contains(position);
    if (!isOnScreen || Find(id) || (!_isMultiTouchEnabled && !_pointers.empty()))
        return;
    const auto pointer = std::make_shared<Pointer>(Pointer{id, position, position});
    // A primary is chosen only when nothing is held. If it lifts while another finger stays down,
    // there is none until all are up.
    if (_pointers.empty()) {
        _primary = pointer;
        _mousePosition = position;
        _wentDown = true;
    }
    _pointers.push_back(pointer);
    _changedThisFrame.push_back(id);
    OnPointerDown.Raise(pointer);
}

void Input::MovePointer(int id, Vector2 position) {
    // With no primary, only the mouse moves the position, by hovering.
    if (_primary ? _primary->id == id : id == MousePointerId)
        _mousePosition = position;
    const std::shared_ptr<Pointer> pointer = Find(id);
    if (!pointer || pointer->position == position)
        return;
    pointer->delta = position - std::exchange(pointer->position, position);
    _changedThisFrame.push_back(id);
    OnPointerMove.Raise(pointer);
}

// Taken by value, since the caller may pass an element of `_pointers`, which the erase overwrites
// or destroys.
void Input::EndPress(std::shared_ptr<Pointer> pointer) {
    std::erase(_pointers, pointer);
    pointer->isPressed = false;
    if (pointer == _primary) {
        _primary = nullptr;
        _wentUp = true;
    }
    OnPointerUp.Raise(pointer);
}

std::shared_ptr<Pointer> Input::Find(int id) const {
    const auto found = std::ranges::find(_pointers, id, &Pointer::id);
    return found != _pointers.end() ? *found : nullptr;
}

} // namespace engine
