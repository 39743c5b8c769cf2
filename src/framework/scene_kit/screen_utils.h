// The sizes of the screen and of the main canvas, and which camera is meant.
#pragma once

#include "engine/ui/canvas.h"
#include "framework/framework.h"

namespace framework {

enum class ProjectCameraType { Default, Gui };
BOOST_DESCRIBE_ENUM(ProjectCameraType, Default, Gui)

namespace ScreenUtils {

/// The screens manager enters its canvas here.
inline AppStatic<Ref<Canvas>> MainCanvas;

Vector2Int ScreenSize();
Vector2 ScreenSizeFloat();
/// The longer side over the shorter.
float AspectRatio();
/// Without a main canvas, the screen's size.
Vector2 CanvasSize();

} // namespace ScreenUtils

namespace CameraUtils {

/// The main canvas's camera, or the game container's.
Ref<Camera> GetCamera(ProjectCameraType type);

} // namespace CameraUtils

} // namespace framework
