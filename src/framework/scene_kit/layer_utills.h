// Layers by name and by index, and sorting layers by id.
#pragma once

#include "engine/render/drawable.h"
#include "framework/framework.h"

namespace framework {

namespace LayerUtills {

/// -1 for an unknown name.
int GetLayer(std::string_view layerName);
/// Empty for an unknown index.
std::string GetLayer(int layerIndex);
Layer GetLayerMask(std::string_view layerName);
Layer GetLayerMask(const std::vector<std::string>& layerNames);
void SetLayerRecursively(SceneObject& object, int layerIndex);
bool Contains(Layer mask, int layerIndex);
/// Sets the object on the first shape of `layers` straight below a point, from 1 above it to 99 below, and a little
/// above that shape's top; with nothing there, the object stays where it is.
void LocateToNearestLayer(SceneObject& targetTransform, Vector3 pointPosition, Layer layers);

} // namespace LayerUtills

class LayerInfo {
public:
    explicit LayerInfo(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    int GetLayer() const { return LayerUtills::GetLayer(_name); }
    Layer LayerMask() const { return LayerUtills::GetLayerMask(_name); }

private:
    std::string _name;
};

struct SortingLayerPicker {
    SortingLayer id = SortingLayer::Default;

    std::string Name() const { return EnumName(id); }
    operator SortingLayer() const { return id; }

    BOOST_DESCRIBE_CLASS(SortingLayerPicker, (), (id), (), ())
};

/// The longest side of what it draws.
float GetMaxSize(const Drawable& drawable);

} // namespace framework
