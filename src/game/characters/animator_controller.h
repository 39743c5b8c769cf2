/*
 * Puts one controller in front of whichever animation a character has, and gives the bases for
 * behaviour attached to characters. Most calls go straight to `_implementation`; the controller
 * itself adds the reaction to damage, the remembered left direction and access to an animator that
 * may be absent. SetCharacter has to come before Initialize, which subscribes to that character's
 * health, and Dispose ends the subscription.
 */
#pragma once

#include "game/characters/character_animation.h"

namespace game {

/// All that animates a character goes through here. It plays the hit and the death by itself.
class AnimatorController : public Object {
public:
    void SetCharacter(Ref<Character> character) { _character = std::move(character); }
    void Initialize();
    void Dispose();

    void TakeDamage(DamageType type) const { _implementation->TakeDamage(type); }
    void Kill() const { _implementation->Kill(); }
    void SetDirection(Vector2Int direction) const { _implementation->SetDirection(direction); }
    void Attack(Vector3 direction, int attackType) const { _implementation->Attack(direction, attackType); }
    void FinalAttack(Vector3 direction) const { _implementation->FinalAttack(direction); }
    void Finish() const { _implementation->Finish(); }
    void Idle() const { _implementation->Idle(); }
    void SetSelected(bool isOn) const { _implementation->SetSelected(isOn); }
    void SetFalling(bool isOn) const { _implementation->SetFalling(isOn); }
    void SetAngry(bool isOn) const { _implementation->SetAngry(isOn); }
    void SetStartup(bool isOn) const { _implementation->SetStartup(isOn); }
    void SetReadyForAttack(bool isReady, bool isLeft) const { _implementation->SetReadyForAttack(isReady, isLeft); }
    void UpdateIdleAnimation(float healthRatio) const { _implementation->UpdateIdleAnimation(healthRatio); }
    void UpdateTount(int count) const { _implementation->UpdateTount(count); }
    void SetAttackSpeed(float speed) const { _implementation->SetAttackSpeed(speed); }
    // Not a plain forward: the value is also kept, for RefreshParameters to send again.
    void SetLeftDirection(bool isLeft);
    void SetMoving(bool isOn) const { _implementation->SetMoving(isOn); }
    void SetIsAttacking(bool isOn) const { _implementation->SetAttacking(isOn); }
    void SetIsJumpAttacking(bool isOn) const { _implementation->SetJumpAttacking(isOn); }
    /// Sets again what an animator forgets while its object is inactive.
    void RefreshParameters();
    void RefreshIdleSpeed() const { _implementation->RefreshIdleSpeed(); }
    void SetSniperReady(bool isOn) const { _implementation->SetSniperReady(isOn); }
    void SetBombReady(bool isOn) const { _implementation->SetBombReady(isOn); }
    void SniperShot(Vector2Int direction) const { _implementation->SniperShot(direction); }
    void ThrowBomb() const { _implementation->ThrowBomb(); }
    void SetHeal() const { _implementation->Heal(); }
    void SetEnergyDrink() const { _implementation->EnergyDrink(); }
    void SetArmor(bool hasArmor, bool setTrigger) const { _implementation->SetArmor(hasArmor, setTrigger); }
    void DestroyArmor() const { _implementation->DestroyArmor(); }
    void SetColorIndex(int index) const { _implementation->SetColorIndex(index); }
    void SetHealth(int state) const { _implementation->SetHealth(state); }
    /// For attack states that have parameters of their own.
    void SetInt(AnimatorId parameter, int value) const;
    // Like SetInt, this does nothing while the implementation has no animator.
    void SetBool(AnimatorId parameter, bool value) const;
    // Character combines this with its own flag, so that RemoveDeathDelay makes its
    // HasDeathAnimation false whatever the implementation says.
    bool HasDeathAnimation() const { return _implementation->HasDeathAnimation(); }
    float DeathDelayTime() const { return _implementation->DeathDelayTime(); }

private:
    // Called on OnDamaged between Initialize and Dispose. It tells hit from death by whether the
    // character is still alive.
    void ShowDamage() const;

    // Starts as a DummyAnimation, so the forwarding calls have an object to go to when the content
    // names no other.
    Owned<CharacterAnimationImpl> _implementation = MakeOwned<DummyAnimation>();
    bool _isLeftDirection = false;
    Ref<Character> _character;

    BOOST_DESCRIBE_CLASS(AnimatorController, (), (), (), (_implementation))
};

/// A base for behaviour that extends the animator controller.
class AnimatorImplementation : public Object {
public:
    // The types are written with `game::` because the members have the same names and hide them
    // inside the class.
    Ref<game::Character> Character;
    Ref<game::AnimatorController> AnimatorController;

    virtual void Initialize() {}
    virtual void Dispose() {}
};

/// A base for a part of a character that is stepped every frame.
class CharacterControllerBase : public Object {
public:
    // An override has to call this or set `_character` itself, or the part stays without its
    // character.
    virtual void Initialize(Ref<Character> character) { _character = std::move(character); }
    virtual void Dispose() {}
    virtual void Refresh(float /*deltaTime*/) {}

protected:
    Ref<Character> _character;
};

} // namespace game
