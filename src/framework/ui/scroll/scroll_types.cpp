/*
 * Registers the scroll view, the snapping list and the stock item with the given registry.
 */
#include "framework/ui/scroll/scroll_types.h"

#include "engine/assets/type_registry.h"
#include "framework/ui/scroll/scroll_content_controller.h"

namespace framework {

void RegisterScrollTypes(TypeRegistry& types) {
    types.Add<CustomScrollRect, ScrollContentController, DefaultScrollChild>();
}

} // namespace framework
