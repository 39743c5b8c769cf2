/*
 * Keeps a character's parts in step through each life and passes damage, death, selection, scale
 * and colour on to them. Initialize binds the parts, resets state left from an earlier life and
 * sets the flag that Dispose tests; Dispose lets go of the listeners, routines and tweens. What a
 * hit does is left to the implementation, and the health controller's OnKilled comes back through
 * HealthOnKilled, which raises the character's own event.
 */
#include "game/characters/character.h"

#include "engine/animation/skeleton.h"
#include "engine/assets/node.h"
#include "engine/tween/tweens.h"
#include "framework/utils/math_utils.h"
#include "game/characters/character_color_settings.h"
#include "game/characters/kinds/enemy_implementation.h"

namespace game {

// A hit whose owner is absent or no longer readable belongs to no type.
bool DamageInfo::IsOwnedBy(CharacterType type) const {
    return Owner.IsReadable() && Owner->GetCharacterType() == type;
}

void Character::WhenLoaded() {
    if (!_implementation)
        throw ContentError("a character needs an implementation");
    if (!_centerPoint)
        _centerPoint = &GetSceneObject();
    // Falls back to the centre, so the centre has to be settled first.
    if (!_crosshairPoint)
        _crosshairPoint = _centerPoint;
    for (Object* part : std::initializer_list<Object*>{&_movement, &_visualController, &_animatorController})
        part->AdoptBy(*this);
}

void Character::Initialize() {
    _isDeathNeedsDelay = true;
    _isSelected = false;
    _implementation->SetCharacter(this);
    _movement.SetCharacter(this);
    _movement.Initialize();
    _animatorController.SetCharacter(this);
    _animatorController.Initialize();
    _healthController.Initialize(this);
    _healthController.OnKilled.Add(this, &Character::HealthOnKilled);
    _visualController.SetCharacter(this);
    _visualController.Initialize();
    _implementation->Initialize();
    _characterInfoController.Initialize(this);
    for (const auto& extention : _extentions)
        extention->Initialize(this);
    // Adds armour to the health controller, so that has to be initialised by now.
    SetMinimalSize(_minimalSize);
    // Forced, because an unforced call returns early when the state is already Normal.
    SetCharacterScale(CharacterScaleState::Normal, 0, true);
    // HealthOnKilled may have turned it on in an earlier life.
    _killSwitcher.SwitchActivity(false);
    _characterDamageInfo.Owner = this;
    _isInitialized = true;
}

void Character::Dispose() {
    if (!std::exchange(_isInitialized, false))
        return;
    _healthController.OnKilled.Remove(this, &Character::HealthOnKilled);
    _visualController.Dispose();
    _implementation->Dispose();
    _movement.Dispose();
    _healthController.Dispose();
    _animatorController.Dispose();
    _characterInfoController.Dispose();
    for (const auto& extention : _extentions)
        extention->Dispose();
    _colorSettings = {};
    StopAllRoutines();
    // Finds the scale tween by the target that SetCharacterScale gives it.
    Tweens::Kill(this);
}

void Character::HealthOnKilled() {
    _characterInfoController.Hide();
    _killSwitcher.SwitchActivity(true);
    // Raised last, so listeners find the info hidden and the switcher on.
    OnKilled.Raise(this);
}

Ref<SceneObject> Character::GetBone(std::string_view name) const {
    return _skeleton ? _skeleton->FindBone(name) : Ref<SceneObject>();
}

void Character::SetMinimalSize(int size) {
    const auto armor = static_cast<float>(size);
    _healthController.AddArmorVitality(std::make_shared<VitalityInfo>(VitalityType::DefaultArmor, armor, armor));
    OnMinimalSizeChanged.Raise(size);
}

Task Character::TakeDamage(DamageInfo info, bool isDisableVisual, bool isForce) {
    if (!isForce && IsImmortal())
        co_return;
    co_await _implementation->TakeDamage(info);
    // Asked after the wait, since the hit may have killed it.
    if (IsAlive())
        _animatorController.UpdateIdleAnimation(_healthController.HealthRatio());
    else if (isDisableVisual)
        SetActive(false);
}

Task Character::Kill(DamageInfo info) {
    if (IsImmortal())
        co_return;
    co_await _implementation->Kill(info);
    // Extensions are awaited in turn, after the implementation has finished.
    for (const auto& extention : _extentions)
        co_await extention->Kill();
}

// Involves the extensions alone; unlike Kill, it has no test for immortality.
Task Character::KillAtFinish(DamageInfo info) {
    for (const auto& extention : _extentions)
        co_await extention->KillAtFinish(info);
}

bool Character::CanKill(const DamageInfo& info) const {
    return _implementation->CanKill(info) && _healthController.CanKill(info);
}

void Character::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    _animatorController.SetSelected(isSelected);
    _implementation->SetSelected(isSelected);
    _characterInfoController.SetSelected(isSelected);
}

void Character::SetCharacterScale(CharacterScaleState state, float time, bool isForce) {
    if (state == _scaleState && !isForce)
        return;
    // Descaled is 1.25, Normal 1.85 and Scaled 2.35 unless the template says otherwise.
    const float scale = state == CharacterScaleState::Descaled ? _unscaledScale
                        : state == CharacterScaleState::Scaled ? _selectedScale
                                                               : _normalScale;
    if (isForce) {
        _scaleObject->SetLocalScale(Vector3(scale));
    } else {
        // The earlier tween is killed, or two would pull at the same scale.
        _scaleTween.Kill();
        _scaleTween =
            Tweens::Scale(_scaleObject, scale, MathUtils::IsEquals(time, -1.f) ? _scaleTime : time).SetTarget(this);
    }
    _scaleState = state;
}

void Character::SetColor(ColorTypes color) {
    auto match = std::ranges::find_if(_defaultColorSettings,
                                      [color](const auto& settings) { return settings->ColorType == color; });
    if (match != _defaultColorSettings.end())
        SetColorSettings(*match);
}

void Character::SetColorSettings(Ref<CharacterColorSettings> settings) {
    if (!_implementation.As<EnemyImplementation>())
        return;
    _colorSettings = settings;
    // An empty setting or the None colour keeps the skin as it is, yet still reaches the
    // implementation and the health controller below.
    if (settings && settings->ColorType != ColorTypes::None && _skeleton) {
        _animatorController.SetColorIndex(settings->AnimatorColorIndex);
        _skeleton->SetSkin(settings->SkinName);
    }
    _implementation->SetColor(settings);
    _healthController.SetColor(settings);
}

Ref<ParticleSystem> Character::KillScreenEffect() const {
    return _colorSettings ? _colorSettings->KillScreenEffect : Ref<ParticleSystem>();
}

} // namespace game
