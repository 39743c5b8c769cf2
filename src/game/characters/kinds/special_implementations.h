// The occupants that are neither the hero nor plain enemies.
#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/characters/kinds/enemy_implementation.h"

namespace engine {
class TrailRenderer;
} // namespace engine

namespace game {

class ChestEnemy;
class KeyEnemy;
class LevelFinalController;

/// Its first attack state must be a ChestEnemy, which does the work.
class ChestImplementation : public EnemyImplementation {
public:
    void Initialize() override;
    void FinishInitialize() override;
    Task OpenChest(bool isDestroyKey) const;
    void LockChest() const;

private:
    Ref<ChestEnemy> _chestAttackState;

    BOOST_DESCRIBE_CLASS(ChestImplementation, (EnemyImplementation), (), (), ())
};

/// Its first attack state must be a KeyEnemy.
class KeyImplementation : public EnemyImplementation {
public:
    void Initialize() override;
    Task Kill(DamageInfo info) override;
    void SetChest(Ref<ChestImplementation> chest) const;

private:
    Ref<KeyEnemy> _keyAttackState;

    BOOST_DESCRIBE_CLASS(KeyImplementation, (EnemyImplementation), (), (), ())
};

/// What the hero collects: it answers him with its own impact instead of that of a kill.
class PickupImplementation : public EnemyImplementation {
public:
    Task Kill(DamageInfo info) override;

private:
    GameImpactInfo _activateImpact;

    BOOST_DESCRIBE_CLASS(PickupImplementation, (EnemyImplementation), (), (), (_activateImpact))
};

class LootImplementation : public PickupImplementation {
public:
    LootTypes LootType() const { return _lootType; }

private:
    LootTypes _lootType = LootTypes::None;

    BOOST_DESCRIBE_CLASS(LootImplementation, (PickupImplementation), (), (), (_lootType))
};

class ColorChangerImplementation : public PickupImplementation {
    BOOST_DESCRIBE_CLASS(ColorChangerImplementation, (PickupImplementation), (), (), ())
};

/// Stands on the finish cell, and is immortal until the exit is ready.
class FinalImplementation : public CharacterImplementation {
public:
    void Initialize() override;
    void Dispose() override { _readyForFinish.Cancel(); }

private:
    Subscription _readyForFinish;

    BOOST_DESCRIBE_CLASS(FinalImplementation, (CharacterImplementation), (), (), ())
};

class StaticImplementation : public CharacterImplementation {
public:
    bool CanBeSelected(const Ref<Level>& /*level*/) const override { return false; }

    BOOST_DESCRIBE_CLASS(StaticImplementation, (CharacterImplementation), (), (), ())
};

class BulletSniperImplementation : public CharacterImplementation {
public:
    void Initialize() override;

private:
    Required<TrailRenderer> _trail;

    BOOST_DESCRIBE_CLASS(BulletSniperImplementation, (CharacterImplementation), (), (), (_trail))
};

} // namespace game
