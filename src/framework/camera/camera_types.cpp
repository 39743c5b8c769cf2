/*
 * Adds the camera rig, its test component, the bounds box and the resolution fitter to a type
 * registry in one call.
 */
#include "framework/camera/camera_types.h"

#include "engine/assets/type_registry.h"
#include "engine/assets/value_readers.h"
#include "framework/camera/camera_controller.h"
#include "framework/camera/camera_resolution_fitter.h"

namespace framework {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<CameraController, CameraTestController, BoundsContainer, CameraResolutionFitter>();
}

} // namespace framework
