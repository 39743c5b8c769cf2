// Screen positions, searches below an object, and UI rectangles.
#pragma once

#include "framework/pool/small_pools.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/scene_kit/screen_utils.h"

namespace framework::MonoBehaviourUtils {

/// The offset from the main canvas's centre to `position`, in the axes and scale of `space` (by default the canvas's
/// own), moved by the pivot's distance from the centre.
Vector2 GetScreenAnchoredPosition(Ref<SceneObject> space, Vector3 position, float pivotX = 0.5f, float pivotY = 0.5f);
Vector2 GetScreenAnchoredPosition(const Ref<SceneObject>& element, float pivotX = 0.5f, float pivotY = 0.5f);
Vector2 GetScreenAnchoredPosition(Vector3 position, float pivotX = 0.5f, float pivotY = 0.5f);

/// Where a camera (by default the main one) sees a point, in canvas units from the bottom-left corner.
Vector2 GetScreenPosition(Vector3 position, Ref<Camera> camera = {});

/// Breadth first, from `parent` itself.
Ref<SceneObject> FindDeepChild(const Ref<SceneObject>& parent, std::string_view name);
/// Depth first among the active objects, from `object` itself.
Ref<SceneObject> FindChildRecursively(const Ref<SceneObject>& object, std::string_view subString);
/// Without any "(Clone)", and trimmed.
std::string OriginalName(std::string name);

void ApplyRect(RectTransform& rectTransform, Rect rect);
/// Anchors the rectangle at `rect`, which is in screen pixels; with `isAnchored`, from the screen's centre.
void ApplyAnchoredRect(RectTransform& rectTransform, Rect rect, bool isAnchored = false);
/// Turns something that is drawn pointing up so that it points from `start` to `end`.
void RotateDirection(Transform& transform, Vector2 start, Vector2 end);

/// Makes the missing copies, and shows just the first `targetCount`.
template <class T>
void CheckCreated(int targetCount, std::vector<Ref<T>>& created, const std::type_identity_t<Ref<T>>& original,
                  const Ref<SceneObject>& root) {
    ShowFirstCopies(targetCount, created, original, root, [](const Ref<T>& copy) {
        if (auto creatable = copy.template As<IScreenComponentCreate>())
            creatable->Create();
    });
}

} // namespace framework::MonoBehaviourUtils
