/*
 * Answers questions about screen size, canvas size and cameras, using the main canvas where one
 * has been entered.
 */
#include "framework/scene_kit/screen_utils.h"

#include "engine/platform/screen.h"
#include "framework/state/game_container.h"

namespace framework {

Vector2Int ScreenUtils::ScreenSize() {
    return Screen::Size();
}

Vector2 ScreenUtils::ScreenSizeFloat() {
    return Screen::Size();
}

float ScreenUtils::AspectRatio() {
    const Vector2 size = ScreenSizeFloat();
    // Gives the same result in both orientations: 1080 by 1920 and 1920 by 1080 both yield about
    // 1.78.
    return std::max(size.x, size.y) / std::min(size.x, size.y);
}

Vector2 ScreenUtils::CanvasSize() {
    return *MainCanvas ? (*MainCanvas)->GetRectTransform().Size() : ScreenSizeFloat();
}

Ref<Camera> CameraUtils::GetCamera(ProjectCameraType type) {
    if (type != ProjectCameraType::Gui)
        return GameContainer::Instance()->MainCamera();
    // Without a main canvas the result is empty, so callers asking for Gui must check it.
    return *ScreenUtils::MainCanvas ? (*ScreenUtils::MainCanvas)->GetCamera() : nullptr;
}

} // namespace framework
