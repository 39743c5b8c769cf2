/*
 * Converts world positions to canvas coordinates, searches object trees by name, and places or
 * turns UI elements. The three anchored overloads end in the first one, which does the arithmetic.
 * Everything here is a free function that keeps no state between calls; the canvas and screen
 * sizes are read afresh from ScreenUtils.
 */
#include "framework/scene_kit/mono_behaviour_utils.h"

namespace framework::MonoBehaviourUtils {

Vector2 GetScreenAnchoredPosition(Ref<SceneObject> space, Vector3 position, float pivotX, float pivotY) {
    SceneObject& canvas = (*ScreenUtils::MainCanvas)->GetSceneObject();
    if (!space)
        space = &canvas;
    // Both points go through the same inverse transform, so the origin of `space` cancels out and
    // only the offset from the canvas remains.
    const Vector2 offset = space->InverseTransformPoint(position) - space->InverseTransformPoint(canvas.Position());
    // On a 1920 by 1080 canvas, pivot (0, 0) adds (-960, -540), and the default pivot of 0.5 adds
    // nothing.
    return offset + (Vector2(pivotX, pivotY) - 0.5f) * ScreenUtils::CanvasSize();
}

Vector2 GetScreenAnchoredPosition(const Ref<SceneObject>& element, float pivotX, float pivotY) {
    return GetScreenAnchoredPosition(RectTransform::Of(*element) ? element : nullptr, element->Position(), pivotX,
                                     pivotY);
}

Vector2 GetScreenAnchoredPosition(Vector3 position, float pivotX, float pivotY) {
    return GetScreenAnchoredPosition(nullptr, position, pivotX, pivotY);
}

Vector2 GetScreenPosition(Vector3 position, Ref<Camera> camera) {
    if (!camera)
        camera = CameraUtils::GetCamera(ProjectCameraType::Default);
    return Vector2(camera->WorldToViewportPoint(position)) * ScreenUtils::CanvasSize();
}

Ref<SceneObject> FindDeepChild(const Ref<SceneObject>& parent, std::string_view name) {
    std::vector queue{parent};
    // Goes by index because the loop body appends to the vector, which may reallocate and would
    // invalidate iterators.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->Name() == name)
            return queue[i];
        std::ranges::copy(queue[i]->Children(), std::back_inserter(queue));
    }
    return {};
}

Ref<SceneObject> FindChildRecursively(const Ref<SceneObject>& object, std::string_view subString) {
    if (object->Name().find(subString) != std::string::npos)
        return object;
    // An inactive child is skipped with its whole branch, but `object` itself is tested whether
    // active or not.
    for (const Ref<SceneObject>& child : object->Children())
        if (Ref<SceneObject> found = child->IsActiveSelf() ? FindChildRecursively(child, subString) : nullptr)
            return found;
    return {};
}

std::string OriginalName(std::string name) {
    constexpr std::string_view mark = "(Clone)", blanks = " \t\r\n";
    for (size_t place; (place = name.find(mark)) != name.npos;)
        name.erase(place, mark.size());
    // For a name of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole
    // string is erased.
    name.erase(name.find_last_not_of(blanks) + 1);
    return name.erase(0, name.find_first_not_of(blanks));
}

void ApplyRect(RectTransform& rectTransform, Rect rect) {
    rectTransform.SetSizeDelta(rect.Size());
    rectTransform.SetAnchoredPosition(rect.Center());
}

void ApplyAnchoredRect(RectTransform& rectTransform, Rect rect, bool isAnchored) {
    const Vector2 screen = ScreenUtils::ScreenSizeFloat();
    Vector2 min = rect.Min();
    for (int axis : {0, 1})
        if (isAnchored && min[axis] != 0)
            min[axis] += screen[axis] / 2;
    rectTransform.SetAnchors(min / screen, (min + rect.Size()) / screen);
}

void RotateDirection(Transform& transform, Vector2 start, Vector2 end) {
    // From (0, 0) to (1, 0) this is atan2(-1, 0), or -90 degrees, which turns up into right.
    transform.SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(start.x - end.x, end.y - start.y))});
}

} // namespace framework::MonoBehaviourUtils
