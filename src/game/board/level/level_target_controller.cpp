/*
 * Turns kills and boss damage into progress towards the level's targets. RegisterKill and the
 * boss's health handler update a target's own count and the shared _killsCount, then
 * RefreshProgress divides that by the sum of the target counts and tells the listeners. Completion
 * comes from the exit's events, not from the progress computed here.
 */
#include "game/board/level/level_target_controller.h"

#include "framework/runtime/delay_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/utils/math_utils.h"
#include "game/board/exit/level_finish_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_enemies_controller.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"
#include "game/hud/level_info_popup.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/inventory_item.h"

namespace game {

void LevelTargetController::InitializeImpl() {
    const auto exit = Main()->FinishController()->Container();
    exit->OnReadyFinished.Add(this, &LevelTargetController::CompleteTarget);
    exit->OnReady.Add(this, [this] {
        for (const auto& target : _targetInfos)
            target->InvokeComplete();
    });
    // Must run before the totals are refreshed, because FollowBoss replaces a boss target's Count
    // with the boss's maximum health.
    for (const auto& target : _targetInfos)
        if (target->Type == LevelTargetTypes::Boss)
            FollowBoss(*target);
    RefreshAllTargetsCount();
    RefreshProgress();
}

void LevelTargetController::DisposeImpl() {
    // The delayed lambda uses this controller, so it must not fire after disposal.
    _popupDelay.Stop();
    UnsubscribeAll();
}

void LevelTargetController::FollowBoss(LevelTargetInfo& target) {
    // at(0) throws when no boss is registered, so the boss has to be spawned before this
    // controller is set up.
    const Ref<Character> boss = Main()->EnemiesLevelController()->GetAllCharactersByType(CharacterType::Boss).at(0);
    const int maxHealth = boss->GetHealthController().MaxHealth();
    const Ref<VitalityInfo> health = boss->GetHealthController().HealthVitality();
    target.IsBossStates = boss->Implementation().As<BossImplementation>()->IsBossStates();
    target.Count = maxHealth;
    // The handler holds a reference to the target, so _targetInfos must go on owning it. With 100
    // health, a first hit of 30 leaves 70: _killsCount gains 30 and the target's count becomes 100
    // - 70 = 30.
    health->OnValueChanged.Add(this, [this, &target, health, maxHealth](float current) {
        if (current >= static_cast<float>(maxHealth))
            return;
        _killsCount += MathUtils::RoundToInt(health->LastDamage);
        target.SetCurrentKillsCount(maxHealth - MathUtils::RoundToInt(current));
        RefreshProgress();
    });
}

void LevelTargetController::RegisterKill(const Ref<Character>& character) {
    const LevelTargetTypes type = character->LevelTargetType();
    if (HasAnyFlag(type, _finishCharactersCounterType))
        ++_finishKillsCount;
    _killsReward += character->RewardValue();
    // Completed targets are passed over, so a kill that fits two goes to the second once the first
    // is full. The count thus stops at Count, which IsCompleted compares for equality.
    auto open = std::ranges::find_if(
        _targetInfos, [type](const auto& target) { return HasAnyFlag(target->Type, type) && !target->IsCompleted(); });
    if (open == _targetInfos.end())
        return;
    (*open)->SetCurrentKillsCount((*open)->CurrentKillsCount() + 1);
    ++_killsCount;
    RefreshProgress();
    Main()->GetSpawnerController()->UpdateProgress(_targetProgress);
}

void LevelTargetController::ChangeTargetInfo(const LevelTargetInfo& info) {
    for (const auto& target : _targetInfos) {
        if (target->Type != info.Type)
            continue;
        // Taken before the target is overwritten: going from 3 to 5 adds 2 to _killsCount, and a
        // lower new count subtracts.
        const int gained = info.CurrentKillsCount() - target->CurrentKillsCount();
        target->Count = info.Count;
        target->SetCurrentKillsCount(info.CurrentKillsCount());
        _killsCount += gained;
    }
    RefreshAllTargetsCount();
    RefreshProgress();
}

void LevelTargetController::RefreshAllTargetsCount() {
    _allTargetCount = 0;
    for (const auto& target : _targetInfos)
        _allTargetCount += target->Count;
}

void LevelTargetController::RefreshProgress() {
    // The casts avoid an integer division: 3 of 12 gives 0.25, and 15 of 12 is held at 1.
    _targetProgress = std::clamp(static_cast<float>(_killsCount) / static_cast<float>(_allTargetCount), 0.f, 1.f);
    OnProgressChanged.Raise(_targetProgress, _killsCount, _allTargetCount);
}

void LevelTargetController::ShowPopup() {
    // Both paths lift the Custom1 block, but with a popup it stays until the delay has passed and
    // the popup is requested.
    if (!_shouldShowPopup) {
        Main()->CloseLevelInfoPopup();
        ScreensManager::Instance()->UnBlockUi(ScreenBlockType::Custom1);
        return;
    }
    const auto show = [this] {
        const auto info = std::make_shared<LevelInfoPopupShowInfo>();
        info->Level = Main();
        info->LevelNumber = Main()->LevelIndex() + 1;
        info->LevelTextFormat = _levelInfoTextFormat;
        info->LevelGoalText = _levelGoalText;
        info->Infos.assign(_targetInfos.begin(), _targetInfos.end());
        if (const auto item = Main()->GetInventoryController()->DescriptionInventoryItem()) {
            info->InventoryDescriptionPrefab = item->DescriptionPrefab;
            info->InventoryDescriptionText = item->DescriptionText;
            info->InventoryTargetPosition = item->Item->Position();
        }
        ScreensManager::Instance()->ShowPopup<LevelInfoPopup>(info);
        ScreensManager::Instance()->UnBlockUi(ScreenBlockType::Custom1);
    };
    _popupDelay = DelayManager::Instance()->ExecuteInTime(_showLevelInfoPopupDelay, {this, show});
}

void LevelTargetController::CompleteTarget() {
    // Set before the event, so listeners already read IsComplete as true.
    _isComplete = true;
    OnComplete.Raise();
}

} // namespace game
