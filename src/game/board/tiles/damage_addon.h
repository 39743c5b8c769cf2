// The trap.
#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/board/tiles/simple_addons.h"
#include "game/characters/damage_info.h"

namespace engine {
class Animator;
}

namespace game {

/// The part of a trap's picture that shows how many turns it has lain, through its animator's "Index".
class DamageTileState : public Component {
public:
    void Initialize() { _currentAttackIndex = -1; }
    void SetEffect(int attackIndex);

    void WhenLoaded() override;

private:
    Ref<Animator> _animator;
    int _currentAttackIndex = -1;

    BOOST_DESCRIBE_CLASS(DamageTileState, (Component), (), (), (_animator))
};

class DamageTileAddonData : public VisualTileAddonData {
    BOOST_DESCRIBE_CLASS(DamageTileAddonData, (VisualTileAddonData), (), (), ())
};

class DamageTileAddonConfig : public VisualTileAddonConfig {
public:
    DamageInfo TileDamageInfo;
    /// The pause after a hit.
    float AttackTime = 0.3f;
    /// How long the state picture outlasts the trap.
    float DestroyVisualTime = 0.3f;
    bool IsImmortal = false;
    /// The turns that a mortal trap lasts.
    int AttacksCount = 1;
    Required<DamageTileState> DamageTileStates;
    GameImpactInfo DamageImpact;

    std::shared_ptr<TileAddon> CreateAddon(const TileAddonData* data = nullptr) const override;
    std::shared_ptr<TileAddonData> CreateAddonData() const override;

    BOOST_DESCRIBE_CLASS(DamageTileAddonConfig, (VisualTileAddonConfig),
                         (TileDamageInfo, AttackTime, DestroyVisualTime, IsImmortal, AttacksCount, DamageTileStates,
                          DamageImpact),
                         (), ())
};

/// Hits everyone who enters its cell, except the one who laid it, for some turns or for ever.
class DamageAddon : public VisualAddon {
public:
    explicit DamageAddon(const DamageTileAddonConfig& config) : VisualAddon(config), _config(&config) {}

    const DamageInfo& GetDamageInfo() const { return _config->TileDamageInfo; }

    bool CanSpawnEnemy() const override { return false; }
    bool HasAction() const override { return true; }
    Task Action() override;
    bool HasAttack() const override { return _config->IsImmortal || _attackIndex < _config->AttacksCount; }
    Task Attack(Ref<Character> target) override;
    void ReloadAttack() override;

protected:
    void InitializeImpl() override;
    void DisposeImpl() override;

private:
    Ref<const DamageTileAddonConfig> _config;
    int _attackIndex = 0;
    Ref<DamageTileState> _stateVisual;
    RoutineHandle _stateVisualRemoval;
};

} // namespace game
