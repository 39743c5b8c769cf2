#include "framework/scene_kit/layer_utills.h"

#include <bit>

namespace framework {

namespace {

Layer LayerAt(int index) {
    return static_cast<Layer>(1u << (index & 31));
}

} // namespace

int LayerUtills::GetLayer(std::string_view layerName) {
    const auto bits = static_cast<unsigned>(GetLayerMask(layerName));
    return std::has_single_bit(bits) ? std::countr_zero(bits) : -1;
}

std::string LayerUtills::GetLayer(int layerIndex) {
    const std::string name = EnumName(LayerAt(layerIndex));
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

float GetMaxSize(const Drawable& drawable) {
    const Vector3 size = drawable.WorldBounds().size;
    return std::max({size.x, size.y, size.z});
}

} // namespace framework
