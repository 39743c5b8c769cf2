// Loot's way from the board to its counter.
#pragma once

#include "framework/ui/animation/dynamic_ui_elements_sequence.h"
#include "framework/ui/currency/currency_custom_fly_animation_controller.h"
#include "game/board/loot/loot_settings.h"
#include "game/hud/game_screen.h"

namespace game {

/// A reward is credited when its first icon arrives, and the level is told when none is left in the air.
class LootUiController : public HudComponent {
public:
    void Create() override;
    void Initialize(const ShowInfoPtr& info) override;
    void Hide() override;

    bool IsAllRewardsFinished() const { return _rewards == 0; }
    /// From a point of the world. Finishes when the flight has begun.
    Task SpawnElements(LootRewardInfo info, Vector3 spawnPoint);
    void Collect(const LootRewardInfo& info) const;

private:
    using Flight = Ref<CurrencyCustomFlyAnimationController>;

    void Follow(const Ref<Level>& level) override { _level = level; }
    Flight FlightFor(std::string_view type) const;

    Flight _mainCurrencyAnimationController, _buildCurrencyAnimationController, _healthAnimationController;
    Flight _armorAnimationController, _sniperBulletAnimationController, _bombAnimationController;
    bool _shouldOverrideSpawnCount = false;
    /// Shows the building currency's counter while some is flying.
    Ref<DynamicUiElementsSequence> _buildShowHideSequence;

    Ref<Level> _level;
    int _rewards = 0;
    /// Tells a flight left from an earlier level from this level's.
    int _showing = 0;

    BOOST_DESCRIBE_CLASS(LootUiController, (HudComponent), (), (),
                         (_mainCurrencyAnimationController, _buildCurrencyAnimationController,
                          _healthAnimationController, _armorAnimationController, _sniperBulletAnimationController,
                          _bombAnimationController, _shouldOverrideSpawnCount, _buildShowHideSequence))
};

} // namespace game
