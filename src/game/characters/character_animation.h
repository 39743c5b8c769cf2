// The ways in which a character can be animated: through an animator's parameters, or not at all.
#pragma once

#include "engine/animation/animator.h"
#include "framework/values/min_max.h"
#include "game/characters/damage_info.h"

namespace game {

// Gives each animation call a do-nothing default, so a character can call through this base
// without asking which kind it holds. Actions have no effect, GetAnimator returns an empty Ref,
// and the death queries report no animation and no delay. A subclass overrides what it can show; a
// call it leaves out is silently dropped.
class CharacterAnimationImpl : public Object {
public:
    virtual Ref<Animator> GetAnimator() const { return {}; }
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void RefreshIdleSpeed() {}
    virtual void SetSpeed(float /*speed*/) {}
    virtual void Idle() {}
    virtual void SetDirection(Vector2Int /*direction*/) {}
    virtual void Attack(Vector3 /*direction*/, int /*attackType*/) {}
    virtual void FinalAttack(Vector3 /*direction*/) {}
    virtual void Finish() {}
    virtual void SetSelected(bool /*isOn*/) {}
    virtual void SetFalling(bool /*isOn*/) {}
    virtual void SetAngry(bool /*isOn*/) {}
    virtual void SetStartup(bool /*isOn*/) {}
    virtual void SetLeftDirection(bool /*isLeft*/) {}
    virtual void SetMoving(bool /*isOn*/) {}
    virtual void SetAttacking(bool /*isOn*/) {}
    virtual void SetJumpAttacking(bool /*isOn*/) {}
    virtual void SetReadyForAttack(bool /*isReady*/, bool /*isLeft*/) {}
    virtual void TakeDamage(DamageType /*type*/) {}
    virtual void UpdateIdleAnimation(float /*healthRatio*/) {}
    virtual void UpdateTount(int /*enemyCount*/) {}
    virtual void SetAttackSpeed(float /*speed*/) {}
    virtual void SetSniperReady(bool /*isOn*/) {}
    virtual void SetBombReady(bool /*isOn*/) {}
    virtual void ThrowBomb() {}
    virtual void Heal() {}
    virtual void EnergyDrink() {}
    virtual void SetHealth(int /*state*/) {}
    virtual void SetArmor(bool /*hasArmor*/, bool /*setTrigger*/) {}
    virtual void DestroyArmor() {}
    virtual void Kill() {}
    virtual void SniperShot(Vector2Int /*direction*/) {}
    virtual bool HasDeathAnimation() const { return false; }
    virtual float DeathDelayTime() const { return 0; }
    virtual void SetColorIndex(int /*index*/) {}

    BOOST_DESCRIBE_CLASS(CharacterAnimationImpl, (), (), (), ())
};

// Inherits every default unchanged, so a character without an animator still has an object to
// call.
class DummyAnimation : public CharacterAnimationImpl {
    BOOST_DESCRIBE_CLASS(DummyAnimation, (CharacterAnimationImpl), (), (), ())
};

// Forwards calls to one Animator as parameters or triggers. Names written as literals must match
// those of the animator in use, while the string fields let each character name its own. The short
// calls are inline; those that choose between triggers, write several parameters or remember a
// value are in the source file.
class CharacterAnimation : public CharacterAnimationImpl {
public:
    Ref<Animator> GetAnimator() const override { return _animator; }
    // Needs the animator already set, since it sends speed, colour index and health state at once.
    void Initialize() override { RefreshIdleSpeed(); }
    /// Also gives a pooled character its colour and health state back.
    void RefreshIdleSpeed() override;
    // Replaces the idle speed drawn by RefreshIdleSpeed, as both go to the same parameter.
    void SetSpeed(float speed) override { _animator->SetFloat(_speedParameterName, speed); }
    void SetDirection(Vector2Int direction) override;
    void Attack(Vector3 direction, int attackType) override;
    void FinalAttack(Vector3 direction) override;
    void Finish() override { _animator->SetTrigger("FinishMove"); }
    void SetSelected(bool isOn) override { _animator->SetBool("isSelected", isOn); }
    void SetFalling(bool isOn) override { _animator->SetBool("isFalling", isOn); }
    void SetAngry(bool isOn) override { _animator->SetBool("isAngry", isOn); }
    void SetStartup(bool isOn) override { _animator->SetBool("Startup", isOn); }
    void SetLeftDirection(bool isLeft) override { _animator->SetBool("LeftDirection", isLeft); }
    void SetMoving(bool isOn) override { _animator->SetBool("isMoving", isOn); }
    void SetAttacking(bool isOn) override { _animator->SetBool("isAttacking", isOn); }
    void SetJumpAttacking(bool isOn) override { _animator->SetBool("IsJumpAttack", isOn); }
    void SetReadyForAttack(bool isReady, bool isLeft) override;
    void TakeDamage(DamageType type) override;
    void UpdateIdleAnimation(float healthRatio) override {
        _animator->SetFloat(_healthRatioParameterName, healthRatio);
    }
    // Sends the count twice: as a flag that turns true at _tountEnemyCount, and as a plain number.
    // With the default of 5, a count of 4 gives false and 4.0, and a count of 5 gives true and
    // 5.0.
    void UpdateTount(int enemyCount) override;
    void SetAttackSpeed(float speed) override { _animator->SetFloat(_attackSpeedParameterName, speed); }
    void SetSniperReady(bool isOn) override { _animator->SetBool(_sniperReadyParameterName, isOn); }
    void SetBombReady(bool isOn) override { _animator->SetBool("BombReady", isOn); }
    void ThrowBomb() override { _animator->SetTrigger("BombThrow"); }
    void Heal() override { _animator->SetTrigger("Heal"); }
    void EnergyDrink() override { _animator->SetTrigger("EnergyDrink"); }
    void SetHealth(int state) override;
    void SetArmor(bool hasArmor, bool setTrigger) override;
    // Fires its own trigger and leaves the Armor flag alone; in this class only SetArmor writes
    // that flag.
    void DestroyArmor() override { _animator->SetTrigger("DamageArmorUnequip"); }
    void Kill() override;
    void SniperShot(Vector2Int direction) override;
    bool HasDeathAnimation() const override { return _useDeathAnimation; }
    float DeathDelayTime() const override { return _deathDelayTime; }
    void SetColorIndex(int index) override;

private:
    // Nearly every method here uses it without a check, so it must be set before the first call.
    Required<Animator> _animator;
    float _deathDelayTime = 0.15f;
    /// The trigger of an attack that has no direction.
    std::string _attackRadiusName;
    /// The trigger of a trap's hit; when empty, that is an ordinary hit.
    std::string _takeDamageWhileRunTriggerName;
    std::string _speedParameterName, _healthRatioParameterName, _tountParameterName, _superTountTriggerName;
    std::string _attackSpeedParameterName, _sniperReadyParameterName, _sniperShotTriggerName;
    /// The chain length from which the hero's taunt is the big one.
    int _tountEnemyCount = 5;
    MinMaxFloat _idleSpeedRange{1, 1};
    bool _useDeathAnimation = false;

    // Last values given to SetColorIndex and SetHealth. They are left out of the described members
    // below, so they are runtime state and not authored data; before either setter has run,
    // RefreshIdleSpeed sends 0 for both.
    int _currentColorIndex = 0, _currentHealthState = 0;

    // A new authored field has to be listed here as well, or code that walks the described members
    // does not see it.
    BOOST_DESCRIBE_CLASS(CharacterAnimation, (CharacterAnimationImpl), (), (),
                         (_animator, _deathDelayTime, _attackRadiusName, _takeDamageWhileRunTriggerName,
                          _speedParameterName, _healthRatioParameterName, _tountParameterName, _superTountTriggerName,
                          _attackSpeedParameterName, _sniperReadyParameterName, _sniperShotTriggerName,
                          _tountEnemyCount, _idleSpeedRange, _useDeathAnimation))
};

} // namespace game
