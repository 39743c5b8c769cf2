// The states that mark no cells, and do their harm through others or in answer to a hit.
#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/enemies/attack_implementation.h"

namespace game {

/// When it dies it throws bombs, at calm basic enemies while there are any.
class BoxWithBombEnemy : public AttackImplementation {
public:
    bool IsAttackState() const override { return true; }
    /// Finishes when every bomb has gone off.
    Task AttackAfterDeath(Ref<Character> attacker) override;

private:
    std::vector<Ref<Tile>> GetRandomTiles() const;
    Ref<Character> SpawnBomb() const;
    Task ThrowBomb(Ref<Character> bomb, Ref<Tile> tile);

    int _bombsCountMin = 1, _bombsCountMax = 5;
    Required<Character> _bombsPrefab;
    GameImpactInfo _throwBombImpact, _explosionBombImpact;

    bool _isAttacked = false;

    BOOST_DESCRIBE_CLASS(BoxWithBombEnemy, (AttackImplementation), (), (),
                         (_bombsCountMin, _bombsCountMax, _bombsPrefab, _throwBombImpact, _explosionBombImpact))
};

/// Angers some calm basic enemies, by throwing an anger maker at each in turn.
class AngryGeneratorEnemy : public AttackImplementation {
public:
    bool IsAttackState() const override { return false; }
    bool HasAttack() const override { return true; }
    Task Attack() override;

private:
    Ref<Character> SpawnAngryGenerator() const;
    Task SpreadAnger();

    int _angryCountMin = 1, _angryCountMax = 5;
    Required<Character> _angryMakerPrefab;

    BOOST_DESCRIBE_CLASS(AngryGeneratorEnemy, (AttackImplementation), (), (),
                         (_angryCountMin, _angryCountMax, _angryMakerPrefab))
};

/// Burns whoever hits it, before it takes the hit.
class FireEnemy : public AttackImplementation {
public:
    bool IsAttackState() const override { return true; }
    Task AttackOnCharacterMovement(DamageInfo info) override;

    BOOST_DESCRIBE_CLASS(FireEnemy, (AttackImplementation), (), (), ())
};

} // namespace game
