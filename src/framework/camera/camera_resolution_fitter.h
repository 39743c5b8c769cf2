#pragma once

#include "framework/camera/bounds_container.h"
#include "framework/camera/camera_controller.h"

namespace framework {

/// Sizes an orthographic camera so that the longer of a box's x and z sides spans the screen's width.
class CameraResolutionFitter : public Component {
public:
    void Fit() const {
        const Vector3 size = _boundsContainer->GetBounds().size;
        Camera& camera = *_cameraController->CurrentCamera();
        camera.SetOrthographicSize(std::max(size.x, size.z) / camera.Aspect() / 2);
    }

private:
    Required<CameraController> _cameraController;
    Required<BoundsContainer> _boundsContainer;

    BOOST_DESCRIBE_CLASS(CameraResolutionFitter, (Component), (), (), (_cameraController, _boundsContainer))
};

} // namespace framework
