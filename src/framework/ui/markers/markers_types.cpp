/*
 * Passes the marker types for plain scene objects to the given registry: the target, its
 * connector, the marker element and the controller.
 */
#include "framework/ui/markers/markers_types.h"

#include "engine/assets/type_registry.h"
#include "framework/ui/markers/world_object_connector_ui_controller.h"

namespace framework {

void RegisterMarkersTypes(TypeRegistry& types) {
    types.Add<WorldObjectConnectorTransformTarget, TransformWorldObjectConnector>();
    types.Add<TransformWorldObjectConnectorUiElement, TransformWorldObjectConnectorUiController>();
}

} // namespace framework
