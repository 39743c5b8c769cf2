/*
 * Fills the demo connectors with their authored targets when the level initializes, and empties
 * them when it is disposed. The level drives the connectors among its children itself.
 */
#include "examples/widgets/widgets_demo_level.h"

namespace examples {

void DemoObjectsConnector::Initialize() {
    for (const auto& target : _targets)
        AddTarget(target);
}

void DemoObjectsConnector::Dispose() {
    for (const auto& target : _targets)
        RemoveTarget(target);
}

void WidgetsDemoLevel::Initialize() {
    CommonLevel::Initialize();
    for (const auto& connector : GetComponentsInChildren<DemoObjectsConnector>())
        connector->Initialize();
}

// The first child connector of the type is returned, so a second one of the same type would not be
// found; without a match the reference is empty.
Ref<Object> WidgetsDemoLevel::FindWorldObjectConnector(std::string_view type) {
    for (const auto& connector : GetComponentsInChildren<TransformWorldObjectConnector>())
        if (connector->Type() == type)
            return connector;
    return {};
}

void WidgetsDemoLevel::DisposeImpl() {
    CommonLevel::DisposeImpl();
    for (const auto& connector : GetComponentsInChildren<DemoObjectsConnector>())
        connector->Dispose();
}

} // namespace examples
