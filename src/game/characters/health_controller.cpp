/*
 * Lets a hit through only if the character is alive, unshielded and not immortal, then applies it
 * to either armour or health, plays the matching impacts and effects, and raises the events.
 * InitializeImpl makes new health and armour vitalities for each life, and OnKilled is raised when
 * the health one runs empty. Healing does not pass through TryDamage: it writes the health value
 * itself, capped by the maximum.
 */
#include "game/characters/health_controller.h"

#include <ranges>

#include "engine/core/text_format.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/pool/default_pool.h"
#include "framework/runtime/delay_manager.h"
#include "framework/scene_kit/feedback/effects.h"
#include "framework/ui/widgets/animated_number_info_ui_element.h"
#include "framework/utils/math_utils.h"
#include "game/characters/character.h"
#include "game/characters/character_color_settings.h"

namespace game {

namespace {

/// Spawns the effect, turned by the first of `directions` that the hit came along.
void SpawnTurned(const Ref<EffectSpawner>& spawner, const DamageInfo& info, auto&& directions) {
    if (!spawner)
        return;
    const Vector3 hit = Normalized(info.DamageVector);
    // Each axis may differ by less than 0.01. A DamageVector of (3, 0, 0) becomes (1, 0, 0) and
    // matches that direction, while (1, 1, 0) becomes about (0.71, 0.71, 0) and does not. Without
    // a match the effect still spawns, with zero rotation.
    auto match = std::ranges::find_if(directions, [hit](const KickEffectDirection& entry) {
        const Vector3 off = entry.Direction - hit;
        return std::max({std::abs(off.x), std::abs(off.y), std::abs(off.z)}) < 0.01f;
    });
    spawner->GetSceneObject().SetEulerAngles(match == std::ranges::end(directions) ? Vector3(0) : match->Rotation);
    spawner->Spawn();
}

} // namespace

void ShieldComponent::Initialize() {
    // SetUseShield returns early when the flag does not change. Starting from true makes the call
    // below count as a change, so the animator gets its Deactivate trigger.
    _useShield = true;
    SetUseShield(false);
}

void ShieldComponent::ActivateShield(float time) {
    // Stops the earlier timer, which would otherwise lower a renewed shield too soon. Activated
    // for 5 seconds and again for 5 at second 3, the shield falls at second 8.
    _switchOff.Stop();
    SetUseShield(true);
    _switchOff = DelayManager::Instance()->ExecuteInTime(time, {this, [this] { SetUseShield(false); }});
}

void ShieldComponent::SetUseShield(bool isRaised) {
    if (std::exchange(_useShield, isRaised) == isRaised)
        return;
    // Both triggers are cleared first, so that one still pending from an earlier change does not
    // play along with the new one.
    _animator->ResetTrigger("Activate");
    _animator->ResetTrigger("Deactivate");
    _animator->SetTrigger(isRaised ? "Activate" : "Deactivate");
}

void HealthController::InitializeImpl() {
    LastDamage = {};
    // With a start of 100 and a maximum of 5, the life begins at 5.
    const auto health = static_cast<float>(std::min(_startHealth, _maxHealth));
    _healthVitality = std::make_shared<VitalityInfo>(VitalityType::Health, health, health);
    _healthVitality->IsImmortal = _isImmortal;
    _armorVitality = std::make_shared<VitalityInfo>(VitalityType::DefaultArmor, _maxArmor, _startArmor);
    _healthVitality->OnEmpty.Add(this, &HealthController::HealthOnEmpty);
    _healthVitality->OnValueChanged.Add(this, [this](float current) { OnCurrentHealthChanged.Raise(current); });
    if (_shieldComponent)
        _shieldComponent->Initialize();
}

void HealthController::DisposeImpl() {
    _healthVitality->OnEmpty.Remove(this, &HealthController::HealthOnEmpty);
    if (_shieldComponent)
        _shieldComponent->Dispose();
}

void HealthController::TryDamage(DamageInfo info) {
    if (!IsAlive() || UseShield() || IsImmortal())
        return;
    // Stored before the hit is applied, because OnKilled is raised from inside the health
    // vitality's Damage and its listeners may read LastDamage.
    LastDamage = info;
    if (_armorVitality->IsAlive() && !info.IsOneShot)
        HitArmor(info);
    else
        HitHealth(info);

    if (info.Type == DamageType::InventoryBomb)
        SpawnTurned(_inventoryBombDamageEffect, info, _kickEffectDirections);
    else if (info.Type == DamageType::InventorySniper)
        SpawnTurned(_inventorySniperDamageEffect, info, _kickEffectDirections);

    // Judged after the hit, so a killing one raises OnDamaged but not this event.
    if (IsAlive())
        OnDamagedNotKilled.Raise();
    OnDamaged.Raise();
}

void HealthController::HitArmor(const DamageInfo& info) {
    ArmorVitality()->Damage(info.Damage);
    if (!info.IgnoreImpact)
        (info.IsFinalDamage ? _finalDamagedImpact : _armorDamagedImpact).Impact();
    // The search runs backwards here: if several entries match the direction, the last one in the
    // list wins, where the other effects take the first.
    SpawnTurned(_armorKickEffect, info, std::views::reverse(_kickEffectDirections));
    // What the armour lost decides the number and the event, not the damage that was asked for. A
    // hit that took nothing still had its impact and effect above.
    const float taken = ArmorVitality()->LastDamage;
    if (taken <= 0)
        return;
    // A blast or a shot over armour would otherwise leave only a smaller number to tell what it did.
    if (CanShowInfo(info.Type))
        ShowInfo(taken, _armorDamageColor, true, true);
    OnArmorDamaged.Raise(taken);
}

void HealthController::HitHealth(const DamageInfo& info) {
    HealthVitality()->Damage(info.Damage);
    if (!info.IgnoreImpact)
        (info.IsFinalDamage ? _finalDamagedImpact : IsAlive() ? _healthDamagedImpact : _killImpact).Impact();
    SpawnTurned(IsAlive() ? _kickEffect : _killEffect, info, _kickEffectDirections);
}

bool HealthController::CanKill(const DamageInfo& info) const {
    // Living armour stops only owners other than the player, and a hit without an owner is treated
    // like the player's. Damage equal to the health left is enough: 3 against 3 kills. Shield and
    // immortality are not weighed here but in TryDamage.
    const bool isFromAnother = !info.Owner.IsEmpty() && !info.IsOwnedBy(CharacterType::Player);
    if (isFromAnother && _armorVitality->IsAlive() && !info.IsOneShot)
        return false;
    return info.Damage >= _healthVitality->CurrentValue();
}

void HealthController::Kill(DamageInfo info) {
    // One-shot makes the hit pass the armour, and the damage given by the caller is replaced by
    // the health left. It still goes through TryDamage, so a shield or immortality stops it.
    info.IsOneShot = true;
    info.Damage = _healthVitality->CurrentValue();
    TryDamage(info);
}

float HealthController::RaiseHealth(float value) {
    const float before = _healthVitality->CurrentValue();
    // Returns what was really added, which is the number Heal shows. With a maximum of 5 and 4
    // left, a value of 3 adds 1.
    const float change = std::min(value, static_cast<float>(_maxHealth) - before);
    _healthVitality->SetCurrentValue(before + change);
    return change;
}

void HealthController::Heal(float value) {
    if (const float change = RaiseHealth(value); !MathUtils::IsEquals(change, 0.f))
        ShowInfo(change, _healColor, false, false);
}

void HealthController::IncrementHp(float value) {
    if (!IsAlive())
        return;
    RaiseHealth(value);
    Main()->GetAnimatorController().UpdateIdleAnimation(HealthRatio());
}

void HealthController::AddMaxHealth(float value) {
    if (value == 0)
        return;
    // The ratio must be taken before the start value changes. With 2 of 4 left, adding 2 gives a
    // start value of 6 and a current value of 3.
    const float ratio = HealthRatio();
    _healthVitality->SetStartValue(_healthVitality->StartValue() + value);
    _healthVitality->SetCurrentValue(_healthVitality->StartValue() * ratio);
}

void HealthController::ActivateShield(float time) {
    if (_shieldComponent)
        _shieldComponent->ActivateShield(time);
}

void HealthController::SetColor(const Ref<CharacterColorSettings>& settings) {
    if (!settings)
        return;
    const auto use = [](const Ref<EffectSpawner>& spawner, const Ref<ParticleSystem>& effect) {
        // Only the source effect is swapped, and a spawner that is not set is skipped. The armour
        // effect is not recoloured.
        if (spawner)
            spawner->Info.SourceEffect = effect;
    };
    use(_kickEffect, settings->KickEffectInfo);
    use(_killEffect, settings->KillEffectInfo);
    use(_inventoryBombDamageEffect, settings->InventoryBombDamageEffect);
    use(_inventorySniperDamageEffect, settings->InventorySniperDamageEffect);
}

bool HealthController::CanShowInfo(DamageType type) const {
    // The list names the types to hide, so an empty one shows them all.
    return std::ranges::count(_hideDamageInfoForDamageType, type) == 0;
}

void HealthController::ShowInfo(float value, Color color, bool /*canShowArmor*/, bool isDamage) const {
    // Only damage can count as blocked; a zero heal would use the ordinary number and format.
    const bool isBlocked = isDamage && MathUtils::IsEquals(value, 0.f);
    const auto& source = isBlocked ? _zeroDamageInfo : _healthChangeInfo;
    if (!source)
        return;
    const std::string& format = isBlocked ? _zeroDamageTextFormat : isDamage ? _damageTextFormat : _addHealthTextFormat;
    const Vector3 position =
        _healthChangeInfoTransform ? _healthChangeInfoTransform->Position() : Main()->WorldPosition();
    const auto level = CommonLevelsManager::Instance()->GetCurrentLevel<CommonLevel>();
    const auto number =
        PoolUtils::GetFromPool(source, position, {}, &level->CanvasUiSpawnObjectsRoot()->GetSceneObject());
    number->GetSceneObject().SetLocalScale(Vector3(1));
    if (_healthChangeInfo)
        number->GetSceneObject().SetLocalEulerAngles(_healthChangeInfo->GetSceneObject().LocalEulerAngles());
    number->Initialize(FormatText(format, MathUtils::RoundToInt(value)), isBlocked ? _zeroDamageColor : color);
}

} // namespace game
