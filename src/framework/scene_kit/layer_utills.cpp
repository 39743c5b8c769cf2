/*
 * Converts between layer names, indices and bit masks, and uses them to set the layers of objects
 * and to place an object on a surface. Index n stands for bit n, and names are looked up in the
 * Layer enum.
 */
#include "framework/scene_kit/layer_utills.h"

#include <bit>

#include "engine/physics/collider.h"

namespace framework {

namespace {

Layer LayerAt(int index) {
    // Keeping the low five bits makes the shift valid for any index; 33 wraps to bit 1.
    return static_cast<Layer>(1u << (index & 31));
}

} // namespace

int LayerUtills::GetLayer(std::string_view layerName) {
    const auto bits = static_cast<unsigned>(GetLayerMask(layerName));
    // A mask of 256 gives 8; an unknown name or one that covers several layers gives -1.
    return std::has_single_bit(bits) ? std::countr_zero(bits) : -1;
}

std::string LayerUtills::GetLayer(int layerIndex) {
    const std::string name = EnumName(LayerAt(layerIndex));
    // Reading the name back rejects wrapped indices: 33 becomes bit 1, which is not 33.
    return GetLayer(name) == layerIndex ? name : "";
}

Layer LayerUtills::GetLayerMask(std::string_view layerName) {
    return ParseEnum<Layer>(layerName).value_or(Layer::None);
}

Layer LayerUtills::GetLayerMask(const std::vector<std::string>& layerNames) {
    Layer mask = Layer::None;
    for (const std::string& name : layerNames)
        mask |= GetLayerMask(name);
    return mask;
}

void LayerUtills::SetLayerRecursively(SceneObject& object, int layerIndex) {
    object.SetLayer(LayerAt(layerIndex));
    for (const auto& child : object.ChildList())
        SetLayerRecursively(*child, layerIndex);
}

bool LayerUtills::Contains(Layer mask, int layerIndex) {
    return HasFlag(mask, LayerAt(layerIndex));
}

void LayerUtills::LocateToNearestLayer(SceneObject& targetTransform, Vector3 pointPosition, Layer layers) {
    constexpr float Above = 1, Length = 100, Lift = 0.1f;
    const Ray down{pointPosition + Vector3(0, Above, 0), {0, -1, 0}};
    // The ray reaches from 1 above the point to 99 below it. For a point at height 5 over ground
    // at 2, the object lands at 2.1; without a hit it stays put.
    if (const std::optional<RaycastHit> hit = Raycast(down, Length, layers))
        targetTransform.SetPosition({pointPosition.x, hit->point.y + Lift, pointPosition.z});
}

float GetMaxSize(const Drawable& drawable) {
    const Vector3 size = drawable.WorldBounds().size;
    return std::max({size.x, size.y, size.z});
}

} // namespace framework
