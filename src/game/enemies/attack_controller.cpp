/*
 * Steps an enemy through its list of attack states, in order or at random. Loading rejects a list
 * that is empty or has a null, and initialization picks the first state, so the code after it uses
 * the current state without a check. From then on the end of a turn advances it, and each change
 * made here goes through Enter, which sets the index and the state together.
 */
#include "game/enemies/attack_controller.h"

#include "engine/assets/node.h"
#include "framework/utils/list_utills.h"
#include "game/board/level/level.h"
#include "game/board/turn/level_state_controller.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"

namespace game {

void AttackController::WhenLoaded() {
    if (_implementations.empty() || std::ranges::any_of(_implementations, [](const auto& state) { return !state; }))
        throw ContentError("an enemy needs at least one attack state, and none may be null");
}

void AttackController::InitializeImpl() {
    _level = Level::Current();
    const Ref<LevelStateController> turn = _level->StateController();
    _turnEnd = turn->OnLastStateFinished.Add(this, &AttackController::StateControllerOnLastStateFinished);
    for (int index = 0; const auto& state : _implementations) {
        state->SetIndex(index++);
        state->Initialize(Main()->GetCharacter());
        state->OnTimeToAttackChanged.Add(this, &AttackController::AttackControllerOnTimeToAttackChanged);
    }

    if (_useRandomState && _implementations.size() > 1) {
        NextAttackState(false);
    } else {
        // With index 0 the next turn end moves on to state 1; with -1 it computes -1 + 1 = 0 and
        // enters state 0 again.
        SetAttackState(0);
        // One that arrives during a turn keeps its first state through the next whole turn.
        if (turn->CurrentStateIndex() != 0)
            _currentAttackIndex = -1;
    }
    // Comes last, as it needs every state initialized and the current one chosen.
    _currentAttack->InitFirstState();
}

void AttackController::DisposeImpl() {
    // Cancelled first, so that no turn end can advance to a state that is already disposed.
    _turnEnd.Cancel();
    for (const auto& state : _implementations) {
        state->OnTimeToAttackChanged.RemoveAll(this);
        state->Dispose();
    }
}

Ref<AttackImplementation> AttackController::GetState(int index) const {
    return ListUtills::IsIndexCorrect(_implementations, index) ? _implementations[index].Get() : nullptr;
}

void AttackController::SetCurrentAttack(Ref<AttackImplementation> state) {
    if (_currentAttack)
        _currentAttack->SetSelect(false);
    _currentAttack = std::move(state);
}

void AttackController::NextAttackState(bool isForce) {
    // A random draw may give the current state again. In order, the index wraps: with three
    // states, 2 is followed by 0.
    if (_implementations.size() > 1 || isForce)
        Enter(_useRandomState ? ListUtills::GetRandomIndex(_implementations)
                              : ListUtills::ClampIndexCircle(_implementations, _currentAttackIndex + 1));
}

void AttackController::SetAttackState(int index) {
    // Must happen before Enter, after which the old state can no longer be reached through
    // `_currentAttack`.
    if (_currentAttack)
        _currentAttack->SetActiveAttackHighlightTiles(false);
    Enter(ListUtills::ClampIndex(_implementations, index));
}

void AttackController::SetAttackState() {
    if (_currentAttack->IsAttackState())
        return;
    if (const int index = GetNearestAttackStateIndex(0); index != -1)
        SetAttackState(index);
}

int AttackController::GetNearestAttackStateIndex(int startIndex) const {
    int index = startIndex;
    // Looks at each state once at most: with four states and a start of 2, it tries 2, 3, 0, 1.
    for (size_t step = 0; step < _implementations.size(); ++step, ++index) {
        index = ListUtills::ClampIndexCircle(_implementations, index);
        if (_implementations[index]->IsAttackState())
            return index;
    }
    return -1;
}

void AttackController::Enter(int index) {
    // SetCurrentAttack alone leaves the index as it was, so the next advance in order would count
    // from the old one.
    _currentAttackIndex = index;
    SetCurrentAttack(GetState(index));
}

void AttackController::StateControllerOnLastStateFinished() {
    // A turn whose last action came from the inventory leaves the state as it is.
    if (!_level->LastActionIsInventory())
        NextAttackState(false);
}

} // namespace game
