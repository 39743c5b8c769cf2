/*
 * Sends a killed character's loot to the HUD's loot controller, starting from the authored point
 * or else the character's position, provided that the last damage allows a reward.
 */
#include "game/hud/reward_on_killed_character_extention.h"

#include "framework/ui/screens/screens_manager.h"
#include "game/characters/character.h"
#include "game/hud/game_screen.h"
#include "game/hud/loot_ui_controller.h"

namespace game {

Task RewardOnKilledCharacterExtention::Kill() {
    // The flag is that of the blow last recorded in the character's health; without it no loot
    // flies.
    return Main()->GetHealthController().LastDamage.ShouldSpawnReward ? SpawnReward() : Task();
}

Task RewardOnKilledCharacterExtention::KillAtFinish(DamageInfo info) {
    return _shouldCollectAtFinish ? Main()->Kill(std::move(info)) : Task();
}

Task RewardOnKilledCharacterExtention::SpawnReward() const {
    const Vector3 point = _spawnPoint ? _spawnPoint->Position() : Main()->WorldPosition();
    return ScreensManager::Instance()->GetScreen<GameScreen>()->GetLootUiController()->SpawnElements(
        _rewardSettings->Info(), point);
}

} // namespace game
