/*
 * Setters store a new sorting or lightmap value and notify Scenes only if it differs from the old
 * one; bounds are worked out from the object's world matrix at each call.
 */
#include "engine/render/drawable.h"

#include "engine/scene/scenes.h"

namespace engine {

void Drawable::SetSortingLayer(SortingLayer layer) {
    if (std::exchange(_sortingLayer, layer) != layer)
        Scenes::NoteRearranged();
}

void Drawable::SetSortingOrder(int order) {
    if (std::exchange(_sortingOrder, order) != order)
        Scenes::NoteRearranged();
}

void Drawable::SetLightmapIndex(int index) {
    // Whether it may be kept depends on it.
    if (std::exchange(_lightmapIndex, index) != index)
        Scenes::NoteRearranged();
}

Bounds Drawable::WorldBounds() const {
    return BoundsOf({});
}

// Absolute values keep turned or mirrored axes from cancelling out: a 2 by 1 rectangle turned a
// quarter gives (0, 2) and (1, 0), so 1 by 2.
Bounds Drawable::BoundsOf(const Rect& local) const {
    const Matrix4& toWorld = GetSceneObject().LocalToWorld();
    return {toWorld * Vector4(local.Center(), 0, 1),
            glm::abs(toWorld[0] * local.width) + glm::abs(toWorld[1] * local.height)};
}

} // namespace engine
