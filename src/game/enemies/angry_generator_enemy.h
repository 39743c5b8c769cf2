#pragma once

#include "game/enemies/attack_implementation.h"

namespace game {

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

} // namespace game
