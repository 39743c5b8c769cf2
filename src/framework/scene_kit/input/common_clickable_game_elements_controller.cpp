/*
 * Turns presses of the primary button into presses of the clickable element under the pointer.
 * Update works only between Initialize, which picks the camera, and Dispose. TryPress adds what it
 * pressed to _pressedElements, and SendUpEvents releases all of it, wherever the pointer is by
 * then.
 */
#include "framework/scene_kit/input/common_clickable_game_elements_controller.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace framework {

void CommonClickableGameElementsController::Initialize() {
    _canTrackClick = true;
    ClickCamera = CameraUtils::GetCamera(_cameraType);
}

void CommonClickableGameElementsController::Dispose() {
    _canTrackClick = false;
    SendUpEvents();
}

void CommonClickableGameElementsController::Update() {
    if (!_canTrackClick)
        return;
    const Input& input = Service<Input>();
    if (input.WentDownThisFrame())
        TryPress();
    // Checked after the press, so a press and release within one frame still arrive in that order.
    if (input.WentUpThisFrame())
        SendUpEvents();
}

void CommonClickableGameElementsController::TryPress() {
    if (!ClickCamera)
        return;
    const Ray ray = ClickCamera->ScreenPointToRay(Service<Input>().MousePosition());
    const std::optional<RaycastHit> hit = Raycast(ray, _rayDistance, _clickableLayers);
    if (!hit) {
        OnMissClickEvent.Raise();
        return;
    }
    const Ref<CommonClickableGameElement> element = hit->collider->GetComponent<CommonClickableGameElement>();
    if (!element || !element->ShouldTrackClick)
        return;
    element->Initialize();
    // Must come before ButtonDown, whose handlers can already read the camera.
    element->ClickCamera = ClickCamera;
    element->ButtonDown();
    _pressedElements.push_back(element);
}

void CommonClickableGameElementsController::SendUpEvents() {
    // Taken first, so that a release which disposes the controller again finds nothing left.
    for (const Ref<CommonClickableGameElement>& element : std::exchange(_pressedElements, {}))
        if (element)
            element->ButtonUp();
}

} // namespace framework
