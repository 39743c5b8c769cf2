/*
 * Carries the presses, drags and releases of an input reader over to the joystick element. Show
 * subscribes to the reader's three events and Hide drops them; in between, each press or release
 * passes through SetInputPressed, which stores the flag and lets CanShow decide whether the
 * element appears. A drag updates a stored direction, which RefreshDirection hands to the element.
 * The fixed controller works the direction out itself, while the floating ones take the reader's
 * and move the element under the press. Create has to run before Show, because it records the
 * positions that the later steps use.
 */
#include "framework/ui/joystick/common_input_ui_controller.h"

#include "engine/ui/layout.h"
#include "framework/scene_kit/screen_utils.h"

namespace framework {

namespace {

/// The main canvas, or else the one that the joystick lies on.
Ref<Canvas> UiCanvas(const Component& element) {
    if (*ScreenUtils::MainCanvas)
        return *ScreenUtils::MainCanvas;
    const Ref<Canvas> own = element.GetComponentInParent<Canvas>();
    return own ? Ref<Canvas>(const_cast<Canvas*>(&own->RootCanvas())) : nullptr;
}

} // namespace

void CommonInputUiControllerBase::Create() {
    const Ref<Canvas> canvas = UiCanvas(*_inputUiElement);
    if (const Ref<Canvas> own = _inputUiElement->GetComponentInParent<Canvas>())
        RebuildLayoutNow(own->RootCanvas().GetRectTransform());
    const Vector3 world = _inputUiElement->Position();
    // With no canvas, or a canvas without a camera, the world position itself serves as the screen
    // position.
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : nullptr;
    _controllerPosition = camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

void CommonInputUiControllerBase::Show() {
    _inputReader->Initialize();
    // A screen may be shown again without having been hidden.
    Unsubscribe();
    _inputReader->OnDrag.Add(this, &CommonInputUiControllerBase::InputReaderBaseOnOnDrag);
    _inputReader->OnPointerUpEvent.Add(this, &CommonInputUiControllerBase::ReaderOnOnPointerUpEvent);
    _inputReader->OnPointerDownEvent.Add(this, &CommonInputUiControllerBase::ReaderOnOnPointerDownEvent);
    // Starts in the released state, so a floating joystick that hides while untouched is hidden
    // from the outset.
    SetInputPressed(false);
}

void CommonInputUiControllerBase::Hide() {
    // The handlers are still subscribed at this point, so a release that the reader announces from
    // here still clears the flag and centres the stick.
    _inputReader->OnPointerUp();
    _inputReader->Dispose();
    Unsubscribe();
}

void CommonInputUiControllerBase::Unsubscribe() {
    _inputReader->OnDrag.Remove(this, &CommonInputUiControllerBase::InputReaderBaseOnOnDrag);
    _inputReader->OnPointerUpEvent.Remove(this, &CommonInputUiControllerBase::ReaderOnOnPointerUpEvent);
    _inputReader->OnPointerDownEvent.Remove(this, &CommonInputUiControllerBase::ReaderOnOnPointerDownEvent);
}

void CommonInputUiControllerBase::SetInputPressed(bool isPressed) {
    // Stored before CanShow is asked, because the floating controller's answer depends on this
    // flag.
    _isInputPressed = isPressed;
    _inputUiElement->SetActive(CanShow());
}

void CommonInputUiControllerBase::TryRefreshDirection() {
    if (IsInputPressed())
        RefreshDirection();
}

void CommonInputUiControllerBase::ReaderOnOnPointerDownEvent(Vector2 /*sourcePosition*/) {
    SetInputPressed(true);
}

void CommonInputUiControllerBase::ReaderOnOnPointerUpEvent() {
    SetInputPressed(false);
    _inputUiElement->SetDirection({}, 0);
}

void CommonInputUiControllerFixed::Show() {
    CommonInputUiControllerBase::Show();
    _inputUiElement->SetDirection({}, 0);
}

void CommonInputUiControllerFixed::ReaderOnOnPointerDownEvent(Vector2 /*sourcePosition*/) {
    SetInputPressed(true);
    // Drops the offset left by the previous press, so the stick rests in the centre until the
    // first drag.
    _currentDirection = {};
    RefreshDirection();
}

void CommonInputUiControllerFixed::InputReaderBaseOnOnDrag(NewInputInfo info) {
    // With None neither branch applies, and the direction stays at the zero that the press set.
    if (_directionType == DirectionCalculateType::OffsetFromThis)
        _currentDirection = info.MousePosition - _controllerPosition;
    else if (_directionType == DirectionCalculateType::InputOffset)
        _currentDirection = info.FullOffset;
    RefreshDirection();
}

void CommonInputUiControllerFixed::RefreshDirection() {
    // A joystick at (200, 150) with the finger at (230, 190) has the offset (30, 40): length 50,
    // direction (0.6, 0.8).
    const float length = glm::length(_currentDirection);
    // A length near zero gives a zero direction, since dividing by it would yield NaN or a
    // meaningless heading.
    _inputUiElement->SetDirection(length > 1e-5f ? _currentDirection / length : Vector2(), length);
}

void CommonInputUiControllerFloating::ReaderOnOnPointerDownEvent(Vector2 sourcePosition) {
    SetInputPressed(true);
    if (const Ref<Canvas> canvas = UiCanvas(*_inputUiElement)) {
        const SceneObject& root = canvas->GetSceneObject();
        // The press goes from screen pixels to the canvas root's local plane and from there to
        // world space, so the result does not depend on the joystick's own parent.
        const Vector2 local = canvas->ScreenToLocal(sourcePosition, root);
        _inputUiElement->GetSceneObject().SetPosition(root.TransformPoint({local, 0}));
    }
    _inputUiElement->SetDirection({}, 0);
}

void CommonInputUiControllerFloating::InputReaderBaseOnOnDrag(NewInputInfo info) {
    _inputDirection = info.Direction;
    _inputMagnitude = info.Magnitude;
    // A drag that arrives while nothing is pressed is stored but not drawn.
    if (IsInputPressed())
        RefreshDirection();
}

void CommonInputUiControllerFloatingFixed::Create() {
    CommonInputUiControllerFloating::Create();
    // Read after the base Create, whose layout rebuild can still move the joystick.
    _startPosition = _inputUiElement->GetRectTransform()->AnchoredPosition();
}

void CommonInputUiControllerFloatingFixed::SetInputPressed(bool isPressed) {
    CommonInputUiControllerFloating::SetInputPressed(isPressed);
    // Show comes through here too, with false, so without an earlier Create the joystick would be
    // sent to a position that was never recorded.
    if (!isPressed)
        _inputUiElement->GetRectTransform()->SetAnchoredPosition(_startPosition);
}

} // namespace framework
