#pragma once

#include "framework/levels/level_entity.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "game/characters/animator_controller.h"
#include "game/characters/character_extention.h"
#include "game/characters/character_implementation.h"
#include "game/characters/character_info_controller.h"
#include "game/characters/character_movement.h"
#include "game/characters/health_controller.h"
#include "game/characters/visual_controller.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace game {

struct LevelEntitySpawnInfo;

/// Every occupant of the board: the hero, enemies, loot, obstacles. What it is and does is up to the parts that its
/// template gives it. One that is pooled goes through Initialize and Dispose once for each life.
class Character : public LevelEntity, public IDamageable {
public:
    Event<int> OnMinimalSizeChanged;
    /// The layout's entry that placed it, if one did.
    const LevelEntitySpawnInfo* SpawnInfo = nullptr;
    int DebugId = 0;

    void Initialize();
    void FinishInitialize() const { _implementation->FinishInitialize(); }
    /// Harmless when it is not initialised.
    void Dispose();

    Ref<CharacterImplementation> Implementation() const { return _implementation; }
    CharacterMovement& Movement() { return _movement; }
    CharacterVisualController& GetVisualController() { return _visualController; }
    HealthController& GetHealthController() { return _healthController; }
    AnimatorController& GetAnimatorController() { return _animatorController; }
    CharacterInfoController& GetCharacterInfoController() { return _characterInfoController; }
    const std::vector<Owned<CharacterExtention>>& Extentions() const { return _extentions; }
    /// The first extension that is a T, if any.
    template <class T>
    Ref<T> FindExtention() const {
        for (const auto& extention : _extentions)
            if (Ref<T> match = extention.template As<T>())
                return match;
        return {};
    }

    CharacterType GetCharacterType() const { return _characterType; }
    LevelTargetTypes LevelTargetType() const { return _levelTargetType; }
    double RewardValue() const { return _rewardValue; }
    bool IsPoolable() const { return _isPoolable; }
    /// Its body is taken away when it dies.
    bool IsDestroy() const { return _isDestroy; }
    bool KillWithSpecialAttack() const { return _killWithSpecialAttack; }
    const GameImpactInfo& StartFallingImpact() const { return _startFallingImpact; }

    Ref<Character> OwnerCharacter() override { return this; }
    const Ref<SceneObject>& CenterPoint() const override { return _centerPoint; }
    const Ref<SceneObject>& CrosshairPoint() const { return _crosshairPoint; }
    Vector3 WorldPosition() const { return _centerPoint->Position(); }
    Vector2Int Coords() const { return _coords; }
    void SetCoords(Vector2Int coords) { _coords = coords; }
    const Ref<Skeleton>& GetSkeleton() const { return _skeleton; }
    Ref<SceneObject> GetBone(std::string_view name) const;

    /// Its armour, which is also how long a chain must be to take it.
    float MinimalSize() const { return _healthController.ArmorVitality()->CurrentValue(); }
    void SetMinimalSize(int size);
    int StartMinimalSize() const { return _minimalSize; }
    void SetStartMinimalSize(int size) { _minimalSize = size; }

    bool IsAlive() const override { return _healthController.IsAlive(); }
    bool IsImmortal() const { return _healthController.IsImmortal(); }
    using IDamageable::TakeDamage;
    /// `isDisableVisual` hides it if it dies. `isForce` runs the kind's hooks even when it is immortal.
    Task TakeDamage(DamageInfo info, bool isDisableVisual = false, bool isForce = false);
    Task Kill(DamageInfo info);
    Task KillAtFinish(DamageInfo info);
    bool CanKill(const DamageInfo& info) const;
    bool HasDeathAnimation() const { return _isDeathNeedsDelay && _animatorController.HasDeathAnimation(); }
    float DeathDelayTime() const { return _animatorController.DeathDelayTime(); }
    void RemoveDeathDelay() { _isDeathNeedsDelay = false; }

    /// The hit that it deals.
    DamageInfo CharacterDamageInfo() const { return _characterDamageInfo; }
    Task AttackTarget(Ref<Tile> targetTile) const { return _implementation->AttackTarget(std::move(targetTile)); }
    Task ForceAttack() const { return _implementation->ForceAttack(); }
    std::vector<Vector2Int> GetAttackTiles() const { return _implementation->GetAttackTiles(); }
    void SetReadyForAttack(bool status, bool isLeft) const { _animatorController.SetReadyForAttack(status, isLeft); }

    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool isSelected);
    /// A time of -1 is the authored one. Forced, it applies at once.
    void SetCharacterScale(CharacterScaleState state, float time = -1, bool isForce = false);
    void ResetScale() { SetCharacterScale(CharacterScaleState::Normal, _resetScaleTime); }
    CharacterScaleState ScaleState() const { return _scaleState; }

    std::string Color() const { return _implementation->Color(); }
    /// Both do nothing unless it is an enemy; SetColor also when the template lacks that colour.
    void SetColor(ColorTypes color);
    void SetColorSettings(Ref<CharacterColorSettings> settings);
    const Ref<CharacterColorSettings>& ColorSettings() const { return _colorSettings; }
    const std::vector<Ref<CharacterColorSettings>>& DefaultColorSettings() const { return _defaultColorSettings; }
    Ref<ParticleSystem> KillScreenEffect() const;

    void WhenLoaded() override;

private:
    void HealthOnKilled();

    int _minimalSize = 0;
    CharacterType _characterType = CharacterType::Basic;
    LevelTargetTypes _levelTargetType = LevelTargetTypes::None;
    Owned<CharacterImplementation> _implementation;
    CharacterMovement _movement;
    CharacterVisualController _visualController;
    HealthController _healthController;
    AnimatorController _animatorController;
    CharacterInfoController _characterInfoController;
    /// Unless authored, both points are the character's own object.
    Ref<SceneObject> _centerPoint, _crosshairPoint;
    Ref<Skeleton> _skeleton;
    Required<SceneObject> _scaleObject;
    bool _isPoolable = false, _isDestroy = false, _killWithSpecialAttack = false;
    float _unscaledScale = 1.25f, _normalScale = 1.85f, _selectedScale = 2.35f;
    float _scaleTime = 0.15f, _resetScaleTime = 0.15f;
    double _rewardValue = 1;
    DamageInfo _characterDamageInfo;
    GameImpactInfo _startFallingImpact;
    std::vector<Ref<CharacterColorSettings>> _defaultColorSettings;
    std::vector<Owned<CharacterExtention>> _extentions;
    GameObjectsSwitcher _killSwitcher;

    Ref<CharacterColorSettings> _colorSettings;
    Vector2Int _coords{0, 0};
    CharacterScaleState _scaleState = CharacterScaleState::Normal;
    Tween _scaleTween;
    bool _isSelected = false, _isDeathNeedsDelay = true, _isInitialized = false;

    BOOST_DESCRIBE_CLASS(Character, (LevelEntity), (), (),
                         (_minimalSize, _characterType, _levelTargetType, _implementation, _movement, _visualController,
                          _healthController, _animatorController, _characterInfoController, _centerPoint,
                          _crosshairPoint, _skeleton, _scaleObject, _isPoolable, _isDestroy, _killWithSpecialAttack,
                          _unscaledScale, _normalScale, _selectedScale, _scaleTime, _resetScaleTime, _rewardValue,
                          _characterDamageInfo, _startFallingImpact, _defaultColorSettings, _extentions, _killSwitcher))
};

} // namespace game
