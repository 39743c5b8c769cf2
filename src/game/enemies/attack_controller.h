#pragma once

#include "game/enemies/attack_implementation.h"

namespace game {

class EnemyImplementation;

/// An enemy's attack states, of which one is current. It moves on to another at the end of each turn.
class AttackController : public ControllerBase<EnemyImplementation> {
public:
    /// Relays that of every state.
    Event<int> OnTimeToAttackChanged;

    /// Never empty.
    const std::vector<Owned<AttackImplementation>>& Implementations() const { return _implementations; }
    /// Empty outside the list.
    Ref<AttackImplementation> GetState(int index) const;
    const Ref<AttackImplementation>& CurrentAttack() const { return _currentAttack; }
    /// Deselects the state that was current, even when it stays so.
    void SetCurrentAttack(Ref<AttackImplementation> state);
    /// Such enemies attack together, before the others of their type.
    bool UseParallelAttack() const { return _useParallelAttack; }

    /// A lone state is only entered again when forced.
    void NextAttackState(bool isForce);
    /// The index is clamped.
    void SetAttackState(int index);
    /// Switches to the first attacking state, unless the current one attacks or none does.
    void SetAttackState();
    /// The first attacking state from `startIndex` on, wrapping round; -1 when there is none.
    int GetNearestAttackStateIndex(int startIndex) const;

    void SetActiveAttackHighlightTiles(bool isActive) const { _currentAttack->SetActiveAttackHighlightTiles(isActive); }
    void SetSelected(bool isSelected) const { _currentAttack->SetSelect(isSelected); }

    void WhenLoaded() override;

private:
    void InitializeImpl() override;
    void DisposeImpl() override;
    void Enter(int index);
    void StateControllerOnLastStateFinished();
    void AttackControllerOnTimeToAttackChanged(int time) { OnTimeToAttackChanged.Raise(time); }

    /// Each advance draws a state, instead of taking the next.
    bool _useRandomState = false;
    bool _useParallelAttack = false;
    std::vector<Owned<AttackImplementation>> _implementations;

    Ref<AttackImplementation> _currentAttack;
    int _currentAttackIndex = 0;
    Ref<Level> _level;
    Subscription _turnEnd;

    BOOST_DESCRIBE_CLASS(AttackController, (ControllerBase<EnemyImplementation>), (), (),
                         (_useRandomState, _useParallelAttack, _implementations))
};

} // namespace game
