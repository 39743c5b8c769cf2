// A chest throws out its key when it lands, and stays locked until that key is hit.
#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/enemies/attack_implementation.h"

namespace game {

class ChestImplementation;
class KeyImplementation;

/// While locked, the chest cannot be chained or hurt, and shows no armour.
class ChestEnemy : public AttackImplementation {
public:
    bool IsAttackState() const override { return false; }
    /// Throws the key, and finishes when it has landed.
    Task ForceAttack() override;
    Task AttackOnDeath(Ref<Character> attackerCharacter) override;

    /// Records the chest's armour and hides it, once in each life.
    void FinishInitialize();
    /// For good with `isDestroyKey`; otherwise for the chain that is being drawn.
    Task OpenChest(bool isDestroyKey);
    void LockChest() const;

private:
    void InitializeImpl() override;
    void DisposeImpl() override;

    Ref<Character> SpawnKey() const;
    Ref<Tile> GetRandomEnemy() const;
    /// The key jumps from cell to cell, striking what stands there, until one is free. A key that finds none is
    /// removed, and the chest opens without it.
    Task TryLandOnTile(Ref<KeyImplementation> key);
    /// Gives the free cell that the key has come down on, if any.
    TaskOf<Ref<Tile>> Throw(Ref<Character> key);

    Required<Character> _keyPrefab;
    /// In cells. The key lands further away than this where the board allows.
    int _keyNoSpawnRadius = 3;
    GameImpactInfo _spawnKeyImpact, _openImpact;

    std::optional<int> _trueMinimalSize;
    RoutineHandle _sizeRecording;

    BOOST_DESCRIBE_CLASS(ChestEnemy, (AttackImplementation), (), (),
                         (_keyPrefab, _keyNoSpawnRadius, _spawnKeyImpact, _openImpact))
};

/// In a chain it lets the chain go on to its chest. Hit by anyone, it jumps into the chest and opens it.
class KeyEnemy : public AttackImplementation {
public:
    void SetChest(Ref<ChestImplementation> chest) { _chest = std::move(chest); }

    bool IsAttackState() const override { return false; }
    void SetSelect(bool isSelected) override;
    Task AttackTarget(Ref<Tile> target) override { return AttackTile(std::move(target), false); }
    Task AttackOnCharacterMovement(DamageInfo info) override;

private:
    void InitializeImpl() override;

    GameImpactInfo _damageImpact;

    /// Empty until the key has landed, and again once it is spent.
    Ref<ChestImplementation> _chest;

    BOOST_DESCRIBE_CLASS(KeyEnemy, (AttackImplementation), (), (), (_damageImpact))
};

} // namespace game
