// Presses the clickable world object under the primary pointer, and releases what it pressed.
#pragma once

#include "framework/scene_kit/input/common_clickable_game_element.h"
#include "framework/scene_kit/screen_utils.h"

namespace framework {

/// Casts a ray from its camera on each press of the primary button, between Initialize and Dispose.
class CommonClickableGameElementsController : public Component {
public:
    /// A press that hit no collider at all.
    Event<> OnMissClickEvent;
    Ref<Camera> ClickCamera;

    void Initialize();
    /// Releases whatever is still pressed.
    void Dispose();

    const std::vector<Ref<CommonClickableGameElement>>& PressedElements() const { return _pressedElements; }

private:
    void Update() override;
    void TryPress();
    void SendUpEvents();

    float _rayDistance = std::numeric_limits<float>::infinity();
    Layer _clickableLayers = Layer::All;
    ProjectCameraType _cameraType = ProjectCameraType::Default;
    bool _canTrackClick = false;
    /// In the order pressed.
    std::vector<Ref<CommonClickableGameElement>> _pressedElements;

    BOOST_DESCRIBE_CLASS(CommonClickableGameElementsController, (Component), (), (),
                         (_rayDistance, _clickableLayers, _cameraType))
};

} // namespace framework
