/*
 * Turns a dropped reward into icons that fly from the board to a counter, and adds its value when
 * they arrive. SpawnElements counts the flight in _rewards and hands the animation two callbacks:
 * one credits the reward through Collect, the other lowers the count and tells the level once it
 * reaches zero. Flights can outlast the level that began them, so the callbacks carry what they
 * captured at the start.
 */
#include "game/hud/loot_ui_controller.h"

#include "engine/render/camera.h"
#include "framework/camera/camera_controller.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/utils/math_utils.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/characters/character.h"
#include "game/inventory/inventory_controller.h"

namespace game {

void LootUiController::Create() {
    if (_buildShowHideSequence)
        _buildShowHideSequence->Create();
}

void LootUiController::Initialize(const ShowInfoPtr& info) {
    HudComponent::Initialize(info);
    // The count restarts and the showing number moves on together. A flight begun in showing 3
    // finds 4 when it ends, and so leaves the new count alone.
    _rewards = 0;
    ++_showing;
}

void LootUiController::Hide() {
    if (_buildShowHideSequence)
        _buildShowHideSequence->Close();
}

// The result is empty for an unknown type, and also for a known one whose controller isn't set.
LootUiController::Flight LootUiController::FlightFor(std::string_view type) const {
    const std::map<std::string_view, Flight> flights{{"Main", _mainCurrencyAnimationController},
                                                     {"Build", _buildCurrencyAnimationController},
                                                     {"Health", _healthAnimationController},
                                                     {"Armor", _armorAnimationController},
                                                     {"InventorySniperBullet", _sniperBulletAnimationController},
                                                     {"InventoryBomb", _bombAnimationController}};
    return flights.contains(type) ? flights.at(type) : Flight();
}

// The reward is taken by value because the coroutine may wait below, when a reference to the
// caller's object could already dangle.
Task LootUiController::SpawnElements(LootRewardInfo info, Vector3 spawnPoint) {
    const int count = info.Count.RandomValue();
    const Flight flight = FlightFor(info.Type);
    // Leaving before _rewards is raised matters: with no flight to lower the count again, the
    // level would wait for ever.
    if (count == 0 || !flight)
        co_return;
    // With its level gone there is no board to fly from: money is still the player's, and the rest was the level's.
    if (!_level) {
        if (info.Type == "Main" || info.Type == "Build")
            Collect(info);
        co_return;
    }

    // The point goes from the board's world to the screen through the level's camera, then into
    // the UI's world through the GUI camera. Its depth is this component's own.
    const Vector2 onScreen = _level->GetCameraController()->CurrentCamera()->WorldToScreenPoint(spawnPoint);
    CurrencyAnimationSpawnInfo request;
    request.SpawnPosition = {Vector2(ScreensManager::Instance()->GuiCamera()->ScreenToWorldPoint({onScreen, 0})),
                             Position().z};
    if (_shouldOverrideSpawnCount)
        request.OverridenSpawnCount = count;
    const auto finish = [this, showing = _showing] {
        // The showing is tested first, so a stale flight never reaches the decrement. With two
        // flights in the air, the first end takes 2 to 1 and the second takes 1 to 0, which tells
        // the level.
        if (showing == _showing && --_rewards == 0 && _level)
            _level->AllRewardsFinish();
    };
    // Money is the player's whenever it arrives; health and charges are only of use to the level that dropped it.
    const auto credit = [this, info, level = _level] {
        if (level || info.Type == "Main" || info.Type == "Build")
            Collect(info);
    };
    // Counted before the wait for health below, so that IsAllRewardsFinished is already false
    // during the delay.
    ++_rewards;
    _level->SpawnRewards();

    if (info.Type == "Build" && _buildShowHideSequence) {
        _buildShowHideSequence->AnimateShow();
    } else if (info.Type == "Health") {
        _level->PlayerController()->Player()->GetAnimatorController().SetHeal();
        co_await Delay(info.Delay);
    }
    flight->Play(request, {this, finish}, {this, credit});
}

void LootUiController::Collect(const LootRewardInfo& info) const {
    if (info.Type == "Main") {
        MainMoneyHandler::Instance()->AddResource(info.Reward);
    } else if (info.Type == "Build") {
        BuildingCurrencyHandler::Instance()->AddResource(info.Reward);
        if (_buildShowHideSequence)
            _buildShowHideSequence->AnimateHide();
    } else if (info.Type == "Health") {
        _level->PlayerController()->IncrementHp(MathUtils::RoundToInt(info.Reward), false);
    } else {
        const std::map<std::string_view, InventoryType> items{{"InventorySniperBullet", InventoryType::Sniper},
                                                              {"InventoryBomb", InventoryType::Bomb},
                                                              {"Armor", InventoryType::Armor}};
        // A type that isn't in the map adds nothing.
        if (const auto item = items.find(info.Type); item != items.end())
            _level->GetInventoryController()->AddInventoryResource(item->second, MathUtils::RoundToInt(info.Reward));
    }
}

} // namespace game
