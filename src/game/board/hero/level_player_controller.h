// The hero on the board, and his run along a chain.
#pragma once

#include "framework/levels/level_entity.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/shell/audio/audio_system_unit.h"
#include "framework/values/changeable_value.h"
#include "game/board/grid/chain.h"
#include "game/board/level/level_controller.h"
#include "game/characters/damage_info.h"

namespace game {

class PlayerImplementation;

/// Marks the hero's place among a layout's objects.
class PlayerSpawnPointLevelEntity : public LevelEntity {
    BOOST_DESCRIBE_CLASS(PlayerSpawnPointLevelEntity, (LevelEntity), (), (), ())
};

/// Its curves are read by the run's step, which grows by 1 with each cell and by 100 more after a colour changer.
class LevelPlayerController : public LevelController {
public:
    Event<bool> OnArmorChanged;
    Event<Ref<Character>> OnSpecialAttack;
    Event<> OnColorChangerAttack, OnMoveFinished;
    /// True for the forced run.
    Event<bool> OnStartMoveToFinish;

    const Ref<Character>& Player() const { return _player; }
    /// The hero that it spawns as it is set up.
    const Ref<Character>& PlayerTemplate() const { return _playerCharacterPrefab; }
    const Ref<PlayerImplementation>& GetPlayerImplementation() const { return _playerImplementation; }
    int PlayerTotalPoints() const;
    int PlayerLinePoints() const;
    bool CanChangeColor() const;
    const std::string& CurrentColor() const;
    bool IsAlive() const;
    bool IsMovement() const { return _isMovement; }
    int LastLineCount() const { return _lastLineCount; }
    /// While it is true, letting go drops the chain instead of running it.
    ChangeableValue<bool>& IsAttackLocked() { return _isAttackLocked; }

    void SetCurrentLine(const Chain& selected) const;
    /// Runs the grid's chain.
    Task ManageMove();
    /// Leaps to the finish from anywhere.
    Task ForceAttackFinishTile();
    /// Takes the hero out of his ready pose, and the board out of its look of a selection.
    void RelaxBoard() const;

    bool HasArmor() const { return _hasArmor; }
    Task SetArmor(bool hasArmor, bool isDestroy);
    void IncrementHp(int count, bool isAnimation) const;
    void SetSniperReady(bool isReady) const;
    void SetBombReady(bool isReady) const;
    void SniperShot(Vector2Int direction) const;
    void ThrowBomb() const;

private:
    /// The timing of the way onto one cell.
    struct Stride {
        float MoveTime;
        Curve Easing;
        /// The share of the move after which the blow lands.
        float BlowShare;

        float BlowDelay() const { return MoveTime * BlowShare; }
    };

    void InitializeImpl() override;
    void DisposeImpl() override { _removal.Stop(); }
    void PlayerOnKilled(Ref<IDamageable> killed);
    /// Gives the step that the next cell has.
    TaskOf<int> RunOnto(ChainLink link, int step, bool isLast);
    Stride FinishStride(int step) const;
    void StandOver(Character& target) const;
    DamageInfo GetDamageInfo(const Ref<Character>& character, Vector3 direction, bool isLastTile,
                             float attackCount) const;
    Task DamageTile(Ref<Tile> tile, DamageInfo info);
    Task Enter(ChainLink link);
    void FinishPlayerMovement();

    Ref<SceneObject> _playerSpawnPoint;
    Required<Character> _playerCharacterPrefab;
    Curve _durationCurve, _attackSpeedCurve, _movingEasing;
    float _damageTimeCoef = 0;
    Curve _specialAttackMoveDurationCurve, _specialAttackMoveEasing, _specialAttackDamageTimeCoefCurve;
    Curve _colorChangerAttackMoveDurationCurve, _colorChangerAttackMoveEasing;
    float _colorChangerAttackDamageTimeCoef = 0, _colorChangerDelayAfterAttack = 0;
    Curve _finishAttackDelayCurve, _finishAttackMoveDurationCurve, _finishAttackMoveEasing;
    float _finishAttackDamageTimeCoef = 0;
    /// Against a target that survives. These easings must end at 0, where the hero started.
    Curve _blockedAttackCurve, _blockedSpecialAttackCurve;
    float _blockedAttackTime = 0, _blockedAttackDamageTimeCoef = 0;
    float _blockedSpecialAttackTime = 0, _blockedSpecialAttackDamageTimeCoef = 0;
    GameImpactInfo _specialAttackImpact;
    std::vector<Required<AudioSystemUnit>> _resetPitchOnMoveFinished;

    Ref<Character> _player;
    Ref<PlayerImplementation> _playerImplementation;
    ChangeableValue<bool> _isAttackLocked;
    RoutineHandle _removal;
    int _lastLineCount = 0;
    bool _hasArmor = false, _isMovement = false;

    BOOST_DESCRIBE_CLASS(LevelPlayerController, (LevelController), (), (),
                         (_playerSpawnPoint, _playerCharacterPrefab, _durationCurve, _attackSpeedCurve, _movingEasing,
                          _damageTimeCoef, _specialAttackMoveDurationCurve, _specialAttackMoveEasing,
                          _specialAttackDamageTimeCoefCurve, _colorChangerAttackMoveDurationCurve,
                          _colorChangerAttackMoveEasing, _colorChangerAttackDamageTimeCoef,
                          _colorChangerDelayAfterAttack, _finishAttackDelayCurve, _finishAttackMoveDurationCurve,
                          _finishAttackMoveEasing, _finishAttackDamageTimeCoef, _blockedAttackCurve,
                          _blockedSpecialAttackCurve, _blockedAttackTime, _blockedAttackDamageTimeCoef,
                          _blockedSpecialAttackTime, _blockedSpecialAttackDamageTimeCoef, _specialAttackImpact,
                          _resetPitchOnMoveFinished))
};

} // namespace game
