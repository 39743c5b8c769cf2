/*
 * Turns presses on listeners with the right keys into one drag with down, move and up events.
 * HearDown and HearUp choose the pointer, Follow and OnPointerUp open and close the drag in
 * _currentState, and TryUpdate samples it on each call of the game's updater. Dispose and
 * Initialize hand an unfinished press on through _savedState.
 */
#include "framework/scene_kit/input/common_input_reader.h"

#include "engine/core/text_format.h"

namespace framework {

std::string NewInputInfo::ToString() const {
    auto text = [](Vector2 vector) { return FormatText("({0:F2}, {1:F2})", vector.x, vector.y); };
    return FormatText("FrameDelta:{0} RealDelta:{1} Direction:{2}\n", text(FrameDelta), text(RealDelta),
                      text(Direction)) +
           FormatText("Magnitude:{0} MousePosition:{1} FullOffset:{2}", Magnitude, text(MousePosition),
                      text(FullOffset));
}

void CommonInputReader::Initialize() {
    if (std::exchange(_isInitialized, true))
        return;
    ButtonPointerListener::OnDown->Add(this, &CommonInputReader::HearDown);
    ButtonPointerListener::OnUp->Add(this, &CommonInputReader::HearUp);
    MainGameMonoBehavour::Instance()->AddUpdater(_updateType, {this, &CommonInputReader::TryUpdate});
    // A press that ended meanwhile would never be released, and would swallow the next one.
    if (_savedState.PointerData && _savedState.PointerData->isPressed) {
        // The start point and the smoothed position come back too, so offsets still count from
        // where the press began.
        _currentState.CopyDataFrom(_savedState);
        OnPointerDownEvent.Raise(_currentState.SourceInputPosition);
    }
}

void CommonInputReader::Dispose() {
    if (!std::exchange(_isInitialized, false))
        return;
    UnsubscribeAll();
    MainGameMonoBehavour::Instance()->RemoveUpdater(_updateType, {this, &CommonInputReader::TryUpdate});
    // Copied before OnPointerUp clears the pointer; afterwards there would be nothing to resume.
    _savedState.CopyDataFrom(_currentState);
    OnPointerUp();
}

void CommonInputReader::OnPointerUp() {
    if (!IsDrag())
        return;
    _currentState.PointerData = nullptr;
    _currentState.IsDrag = false;
    OnPointerUpEvent.Raise();
}

void CommonInputReader::HearDown(const std::string& key, const Ref<ButtonPointerListener>& listener) {
    if (key == _downEventKey && !(_useOnlyOneTap && IsDrag()) && listener->PointersCounts() == 1)
        Follow(listener->ProcessPointer());
}

void CommonInputReader::HearUp(const std::string& key, const Ref<ButtonPointerListener>& listener) {
    if (key != _upEventKey || !IsDrag())
        return;
    // The listener has already dropped the released pointer, so 0 means that it was the last. With
    // two fingers down and _useOnlyOneTap off, lifting the followed one hands the drag to the
    // other, while lifting the other changes nothing.
    if (_useOnlyOneTap || listener->PointersCounts() == 0) {
        OnPointerUp();
    } else if (listener->ProcessPointer()->id == _currentState.PointerData->id) {
        OnPointerUp();
        if (PointerPtr next = listener->LastPointer())
            Follow(next);
    }
}

void CommonInputReader::Follow(const PointerPtr& pointer) {
    _currentState.PointerData = pointer;
    _currentState.IsDrag = true;
    _currentState.PrevPointerPosition = _currentState.SourceInputPosition = pointer->position;
    OnPointerDownEvent.Raise(pointer->position);
}

void CommonInputReader::TryUpdate() {
    if (!_shouldCalculateDragging || !IsDrag())
        return;
    const Vector2 position = PointerPosition();
    const Vector2 delta = position - _currentState.PrevPointerPosition,
                  offset = position - _currentState.SourceInputPosition;
    // With 0.625 and a step of 0.02 seconds, a pointer 100 pixels away draws the smoothed position
    // 1.25 pixels closer. The clamp stops a long step from overshooting. This runs even without
    // listeners, so one added later does not see a stale gap.
    _currentState.PrevPointerPosition += delta * Clamp01(_coefficientOfConvergence * Time::Delta());
    if (OnDrag.IsEmpty())
        return;
    OnDrag.Raise({position, Normalized(delta), delta, Normalized(offset), offset, glm::length(offset)});
}

} // namespace framework
