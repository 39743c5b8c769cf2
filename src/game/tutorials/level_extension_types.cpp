/*
 * Adds the level extension classes to the type registry that the caller passes in, in two groups.
 */
#include "game/tutorials/level_extension_types.h"

#include "engine/assets/type_registry.h"
#include "game/board/level/level_create_data.h"
#include "game/board/level/level_target_controller.h"
#include "game/level_extensions/level_extensions.h"
#include "game/tutorials/find_path_tutorial_level_ext.h"
#include "game/tutorials/inventory_tutorial_level_ext.h"
#include "game/tutorials/level_lessons.h"

namespace game {

void RegisterLevelExtensionTypes(TypeRegistry& types) {
    types.Add<CurrenciesLevelExtension, TopUiLevelExtension, InventoryUiLevelExtension, ForceFinishUiLevelExt>();
    // FirstMoveLessonLevelExt is not in the list: its LessonLevelIndex() is pure virtual, so only
    // its children can be created.
    types.Add<Level1TutorialLevelExt, Level2TutorialLevelExt, Level3TutorialLevelExt, FindPathTutorialLevelExt,
              InventoryTutorialLevelExt>();
}

} // namespace game
