#include "game/flow/game_game_state_entity.h"

#include "framework/levels/common_levels_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/board/level/level.h"

namespace game {

void GameGameStateEntity::Show() {
    GameStateEntity::Show();
    const Ref<CommonLevelsManager> levels = CommonLevelsManager::Instance();
    const Task creation = levels->CreateLevel(
        {.LocationInfo = std::exchange(_createLocationInfo, {}), .LevelInfo = std::exchange(_createLevelInfo, {})});
    if (creation.IsFaulted())
        return;
    ScreensManager::Instance()->HideCurrentScreen();
    Level::Current()->PlayStartup({levels, [levels] { levels->StartLevel(); }});
}

} // namespace game
