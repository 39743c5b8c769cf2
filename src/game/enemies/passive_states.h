// The states that never attack: those that rest, and those that hop away from a hit.
#pragma once

#include "game/enemies/attack_implementation.h"

namespace game {

class DummyEnemy : public AttackImplementation {
public:
    bool IsAttackState() const override { return false; }

    BOOST_DESCRIBE_CLASS(DummyEnemy, (AttackImplementation), (), (), ())
};

/// A turn's rest between attacks. Made to attack, it only waits.
class IdleEnemyState : public AttackImplementation {
public:
    bool IsAttackState() const override { return false; }
    Task Attack() override;

    BOOST_DESCRIBE_CLASS(IdleEnemyState, (AttackImplementation), (), (), ())
};

/// Hops to another cell, unharmed, from the hero's items and from whatever else its kind dodges.
class DodgingState : public AttackImplementation {
public:
    bool IsAttackState() const override { return false; }
    Task AttackOnCharacterMovement(DamageInfo info) override;
    Task AttackAfterTakeDamage(DamageInfo info) override;
    Task AttackAfterDeath(Ref<Character> attacker) override;

private:
    virtual bool Dodges(const DamageInfo& info) const = 0;
    void SetImmortal(bool isImmortal) const;

    BOOST_DESCRIBE_CLASS(DodgingState, (AttackImplementation), (), (), ())
};

class LootEnemyState : public DodgingState {
private:
    bool Dodges(const DamageInfo& info) const override;

    /// Who can collect it.
    std::vector<CharacterType> _destroyLootCharacters;

    BOOST_DESCRIBE_CLASS(LootEnemyState, (DodgingState), (), (), (_destroyLootCharacters))
};

class ColorChangerEnemy : public DodgingState {
private:
    bool Dodges(const DamageInfo& info) const override { return info.Type == DamageType::Shooting; }

    BOOST_DESCRIBE_CLASS(ColorChangerEnemy, (DodgingState), (), (), ())
};

} // namespace game
