/*
 * Keeps the list of held pointers and raises the key events for their presses and releases. The
 * first press claims the listener for its source, and the release that empties the list frees it.
 * The list is updated before each event, so handlers read a count that includes the new pointer or
 * leaves out the released one.
 */
#include "framework/scene_kit/input/button_listeners.h"

namespace framework {

void ButtonPointerListener::ProcessPointerDown(const PointerPtr& pointer, CurrentControlType controlType) {
    if (IsDragging() && controlType != _currentControlType)
        return;
    _currentControlType = controlType;
    // A repeated id replaces its entry, so one pointer is not counted twice.
    if (auto held = std::ranges::find(_pointers, pointer->id, &Pointer::id); held != _pointers.end())
        *held = pointer;
    else
        _pointers.push_back(pointer);
    _processPointer = pointer;
    OnDown->Raise(_downKey, this);
    _processPointer = nullptr;
}

void ButtonPointerListener::ProcessPointerUp(const PointerPtr& pointer, CurrentControlType controlType) {
    if (controlType != _currentControlType)
        return;
    std::erase(_pointers, pointer);
    FinishPointerUp(pointer);
}

void ButtonPointerListener::ForcePointerUp() {
    if (!_pointers.empty())
        FinishPointerUp(std::exchange(_pointers, {}).back());
}

void ButtonPointerListener::FinishPointerUp(PointerPtr pointer) {
    if (_pointers.empty())
        _currentControlType = CurrentControlType::None;
    _processPointer = std::move(pointer);
    OnUp->Raise(_upKey, this);
    _processPointer = nullptr;
}

} // namespace framework
