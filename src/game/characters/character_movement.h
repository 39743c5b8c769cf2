// How a character gets about. Every kind can fall into a cell and move in a straight line.
#pragma once

#include "engine/tween/tween.h"
#include "game/board/grid/chain.h"
#include "game/characters/damage_info.h"

namespace game {

class CharacterMovement;

class MovementImplementation : public Object {
public:
    Event<bool> OnMovementChanged;
    Event<> OnMovementDone;
    Event<Vector2Int, Vector3> OnStepDone;

    void Attach(Ref<CharacterMovement> controller, Ref<Character> character);
    const Ref<CharacterMovement>& MovementController() const { return _movementController; }
    const Ref<Character>& GetCharacter() const { return _character; }
    float FallingTime() const { return _fallingTime; }
    bool IsMovement() const { return _isMovement; }

    virtual Vector3 MovingVector() const { return Vector3(0); }
    virtual void Initialize() {}
    virtual void Dispose();
    virtual void StartLevel() { _isStartLevel = true; }
    virtual void Refresh(float /*dt*/) {}
    virtual void StartMovement();
    virtual void StopMovement();
    virtual void Move(float /*dt*/) {}
    virtual void MakeMove() {}
    /// Falls into a cell. With `changeLayer` it is drawn above or below the hero meanwhile.
    virtual Task SetTargetPosition(Vector3 position, float delay, bool isAbovePlayer, bool changeLayer);
    /// Only the kinds that jump, squash or fly do anything in these three.
    virtual Task JumpToTarget(Vector3 /*position*/) { return {}; }
    virtual Task DoScale() { return {}; }
    virtual Task MoveTo(Vector3 /*targetPosition*/) { return {}; }
    virtual Task MoveTo(float time, Vector3 targetPosition, Curve curve, Action callback = {});
    virtual void SetPlayerMovementLine(const Chain& /*points*/) {}
    virtual void FinishPlayerMovementLine() { OnMovementDone.Raise(); }
    virtual void FinishPlayerStep(Vector2Int coords, Vector3 direction) { OnStepDone.Raise(coords, direction); }

protected:
    /// Whether Dispose has run since `disposals` was read: the rest of a fall or jump is then not this body's any more.
    bool WasDisposedSince(uint32_t disposals) const { return disposals != _disposals; }
    uint32_t Disposals() const { return _disposals; }

    /// What falls and jumps. Unless authored, the character's centre point.
    Ref<SceneObject> _root;

private:
    float _fallingTime = 1;
    /// The share of a fall after which its animation ends.
    float _stopFallingAnimation = 0.1f;
    Curve _fallingCurve;

    Ref<Character> _character;
    Ref<CharacterMovement> _movementController;
    Tween _fallTween, _moveTween;
    RoutineHandle _fallingAnimationEnd;
    bool _isMovement = false, _isStartLevel = false;
    uint32_t _disposals = 0;

    BOOST_DESCRIBE_CLASS(MovementImplementation, (), (), (_root), (_fallingTime, _stopFallingAnimation, _fallingCurve))
};

class DummyMovementImplementation : public MovementImplementation {
    BOOST_DESCRIBE_CLASS(DummyMovementImplementation, (MovementImplementation), (), (), ())
};

class PlayerPathMovement : public MovementImplementation {
    BOOST_DESCRIBE_CLASS(PlayerPathMovement, (MovementImplementation), (), (), ())
};

class MoveToTargetEnemyMovementImplementation : public MovementImplementation {
    BOOST_DESCRIBE_CLASS(MoveToTargetEnemyMovementImplementation, (MovementImplementation), (), (), ())
};

class EnemyMovementImplementation : public MovementImplementation {
public:
    void Initialize() override { _currentSpeed = _speed; }
    void Refresh(float dt) override;

private:
    float _speed = 0, _currentSpeed = 0;

    BOOST_DESCRIBE_CLASS(EnemyMovementImplementation, (MovementImplementation), (), (), (_speed))
};

class CharacterMovement : public Object {
public:
    Ref<MovementImplementation> Implementation() const { return _implementation; }
    void SetCharacter(Ref<Character> character) { _character = std::move(character); }
    void Initialize();
    void Dispose() const { _implementation->Dispose(); }
    void StartLevel() const { _implementation->StartLevel(); }
    void Refresh(float dt) const { _implementation->Refresh(dt); }
    void Move() const { _implementation->MakeMove(); }
    /// Replaces a move that is under way.
    Task MoveTo(float time, Vector3 targetPosition, Curve curve, Action callback = {}) const;

private:
    Owned<MovementImplementation> _implementation = MakeOwned<DummyMovementImplementation>();
    Ref<Character> _character;

    BOOST_DESCRIBE_CLASS(CharacterMovement, (), (), (), (_implementation))
};

} // namespace game
