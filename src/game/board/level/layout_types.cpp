/*
 * Puts the asset and record types of a level layout into the registry, layouts and character lists
 * in one call, editor records in another.
 */
#include "game/board/level/layout_types.h"

#include "engine/assets/type_registry.h"
#include "game/board/level/character_level_editor_data.h"
#include "game/board/level/level_create_data.h"
#include "game/characters/character.h"
#include "game/characters/character_color_settings.h"

namespace game {

void RegisterLayoutTypes(TypeRegistry& types) {
    types.Add<LevelCreateData, CharactersContainer>();
    types.Add<CharacterLevelEditorData, CellLevelEditorData, SpecialEntityEditorData>();
}

} // namespace game
