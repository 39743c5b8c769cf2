#pragma once

#include "game/enemies/attack_implementation.h"

namespace game {

/// Burns whoever hits it, before it takes the hit.
class FireEnemy : public AttackImplementation {
public:
    bool IsAttackState() const override { return true; }
    Task AttackOnCharacterMovement(DamageInfo info) override;

    BOOST_DESCRIBE_CLASS(FireEnemy, (AttackImplementation), (), (), ())
};

} // namespace game
