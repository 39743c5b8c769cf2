// How a hit lowers armour or health, and what is seen and heard of it.
#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/utils/controller_base.h"
#include "game/characters/vitality_info.h"

namespace engine {
class Animator;
} // namespace engine

namespace framework {
class EffectSpawner;
class OnLevelAnimatedNumberInfoUiElement;
} // namespace framework

namespace game {

class CharacterColorSettings;

/// While it is raised, its character ignores hits.
class ShieldComponent : public Component {
public:
    void Initialize();
    void Dispose() { _switchOff.Stop(); }
    void ActivateShield(float time);
    bool UseShield() const { return _useShield; }
    void SetUseShield(bool isRaised);

private:
    Required<Animator> _animator;
    bool _useShield = false;
    RoutineHandle _switchOff;

    BOOST_DESCRIBE_CLASS(ShieldComponent, (Component), (), (), (_animator))
};

/// How an effect is turned for a hit from one direction.
struct KickEffectDirection {
    Vector3 Direction{0};
    /// In degrees.
    Vector3 Rotation{0};

    BOOST_DESCRIBE_CLASS(KickEffectDirection, (), (Direction, Rotation), (), ())
};

class HealthController : public ControllerBase<Character> {
public:
    /// OnKilled comes first, before the hit's feedback; OnDamaged comes last.
    Event<> OnKilled, OnDamaged, OnDamagedNotKilled;
    Event<float> OnCurrentHealthChanged;
    /// What a hit took off the armour, raised before OnDamaged.
    Event<float> OnArmorDamaged;
    /// The last hit that was accepted.
    DamageInfo LastDamage;
    bool IsVisibleByCamera = true;

    /// Both are replaced with each life, and the armour whenever a minimal size is set.
    std::shared_ptr<VitalityInfo> HealthVitality() const { return _healthVitality; }
    std::shared_ptr<VitalityInfo> ArmorVitality() const { return _armorVitality; }
    void AddHealthVitality(std::shared_ptr<VitalityInfo> vitality) { _healthVitality = std::move(vitality); }
    void AddArmorVitality(std::shared_ptr<VitalityInfo> vitality) { _armorVitality = std::move(vitality); }

    int StartHealth() const { return _startHealth; }
    int MaxHealth() const { return _maxHealth; }
    const Ref<SceneObject>& HealthTransform() const { return _healthTransform; }
    const GameImpactInfo& ArmorDamagedImpact() const { return _armorDamagedImpact; }
    bool IsAlive() const { return _healthVitality && _healthVitality->IsAlive(); }
    bool IsImmortal() const { return _healthVitality && _healthVitality->IsImmortal; }
    float HealthRatio() const { return _healthVitality->CurrentValue() / _healthVitality->StartValue(); }
    bool UseShield() const { return _shieldComponent && _shieldComponent->UseShield(); }

    /// Armour takes the whole of a hit that is not one-shot. The dead, the immortal and the shielded take nothing.
    void TryDamage(DamageInfo info);
    /// The hero's hits are judged by health alone, since the chain's rules have dealt with the armour.
    bool CanKill(const DamageInfo& info) const;
    void Kill(DamageInfo info);

    /// Heal shows a number; IncrementHp does not, and does not raise the dead.
    void Heal(float value);
    void IncrementHp(float value);
    /// Keeps the share of health that is left.
    void AddMaxHealth(float value);
    void ActivateShield(float time);
    void SetColor(const Ref<CharacterColorSettings>& settings);

    bool CanShowInfo(DamageType type) const;
    void ShowInfo(float value, Color color, bool canShowArmor, bool isDamage) const;

private:
    void InitializeImpl() override;
    void DisposeImpl() override;
    void HealthOnEmpty(Ref<VitalityInfo>) { OnKilled.Raise(); }
    void HitArmor(const DamageInfo& info);
    void HitHealth(const DamageInfo& info);
    float RaiseHealth(float value);

    int _startHealth = 100;
    /// Also caps the starting health.
    int _maxHealth = 5;
    int _startArmor = 0, _maxArmor = 0;
    bool _isImmortal = false;
    Ref<OnLevelAnimatedNumberInfoUiElement> _healthChangeInfo, _zeroDamageInfo;
    Ref<SceneObject> _healthTransform, _healthChangeInfoTransform;
    Color _healColor = Color::Clear(), _zeroDamageColor = Color::Clear(), _armorDamageColor = Color::White();
    std::string _damageTextFormat = "{0}", _addHealthTextFormat = "{0}", _zeroDamageTextFormat = "BLOCKED";
    Ref<EffectSpawner> _killEffect, _kickEffect, _armorKickEffect, _inventoryBombDamageEffect,
        _inventorySniperDamageEffect;
    std::vector<KickEffectDirection> _kickEffectDirections;
    std::vector<DamageType> _hideDamageInfoForDamageType;
    GameImpactInfo _healthDamagedImpact, _armorDamagedImpact, _killImpact, _finalDamagedImpact;
    Ref<ShieldComponent> _shieldComponent;

    std::shared_ptr<VitalityInfo> _healthVitality, _armorVitality;

    BOOST_DESCRIBE_CLASS(HealthController, (ControllerBase<Character>), (), (),
                         (_startHealth, _maxHealth, _startArmor, _maxArmor, _isImmortal, _healthChangeInfo,
                          _zeroDamageInfo, _healthTransform, _healthChangeInfoTransform, _healColor, _zeroDamageColor,
                          _armorDamageColor, _damageTextFormat, _addHealthTextFormat, _zeroDamageTextFormat,
                          _killEffect, _kickEffect, _armorKickEffect, _inventoryBombDamageEffect,
                          _inventorySniperDamageEffect, _kickEffectDirections, _hideDamageInfoForDamageType,
                          _healthDamagedImpact, _armorDamagedImpact, _killImpact, _finalDamagedImpact,
                          _shieldComponent))
};

} // namespace game
