// The steps that a turn can be made of.
#pragma once

#include "game/board/turn/level_state_controller.h"
#include "game/characters/damage_info.h"

namespace game {

/// Holds the first turn back until the level has opened.
class IdleState : public LevelState {
public:
    void StartState() override;

private:
    void InitializeImpl() override { _isStartLevel = false; }
    void DisposeImpl() override { UnsubscribeAll(); }

    bool _isStartLevel = false;

    BOOST_DESCRIBE_CLASS(IdleState, (LevelState), (), (), ())
};

/// Enemies mark the cells that they are about to hit.
class PreAttackEnemyState : public LevelState {
public:
    void StartState() override;

    BOOST_DESCRIBE_CLASS(PreAttackEnemyState, (LevelState), (), (), ())
};

/// The only state in which the board takes touches.
class ChainSelectionState : public LevelState {
public:
    bool CanUseInventory() const override { return true; }
    void StartState() override;

private:
    void DisposeImpl() override;

    BOOST_DESCRIBE_CLASS(ChainSelectionState, (LevelState), (), (), ())
};

/// The hero runs the chain.
class BattleState : public LevelState {
public:
    void StartState() override { FinishAfter(Run()); }

private:
    Task Run();

    BOOST_DESCRIBE_CLASS(BattleState, (LevelState), (), (), ())
};

/// A part of the board's answer to a run, which a move made with an item goes without.
class AnswerState : public LevelState {
public:
    bool CanBeStarted() const override;

    BOOST_DESCRIBE_CLASS(AnswerState, (LevelState), (), (), ())
};

/// A long chain earns a piece of loot. The camera returns either way.
class LootDropState : public AnswerState {
public:
    void StartState() override { FinishAfter(Run()); }

private:
    Task Run();

    BOOST_DESCRIBE_CLASS(LootDropState, (AnswerState), (), (), ())
};

/// The cells act, one at a time.
class TilesActionState : public AnswerState {
public:
    void StartState() override { FinishAfter(Run()); }

private:
    Task Run();

    float _delayTime = 0;

    BOOST_DESCRIBE_CLASS(TilesActionState, (AnswerState), (), (), (_delayTime))
};

/// Bosses attack first, then special enemies, basic ones and obstacles.
class AttackState : public AnswerState {
public:
    void StartState() override { FinishAfter(Run()); }

private:
    Task Run();
    Task AttackWith(std::vector<Ref<Character>> attackers);

    BOOST_DESCRIBE_CLASS(AttackState, (AnswerState), (), (), ())
};

/// More enemies turn angry, and the hero's armour breaks.
class SetAngryState : public AnswerState {
public:
    void StartState() override;

    BOOST_DESCRIBE_CLASS(SetAngryState, (AnswerState), (), (), ())
};

/// Gravity.
class DropTilesState : public LevelState {
public:
    void StartState() override;

    BOOST_DESCRIBE_CLASS(DropTilesState, (LevelState), (), (), ())
};

/// The refill.
class UpdateGridState : public LevelState {
public:
    void StartState() override;

    BOOST_DESCRIBE_CLASS(UpdateGridState, (LevelState), (), (), ())
};

class ChestSpawnState : public LevelState {
public:
    void StartState() override;

    BOOST_DESCRIBE_CLASS(ChestSpawnState, (LevelState), (), (), ())
};

/// Opens the exit once the targets are met.
class ReadyForFinish : public LevelState {
public:
    void StartState() override { Run(); }

private:
    Task Run();

    float _delayTime = 0;

    BOOST_DESCRIBE_CLASS(ReadyForFinish, (LevelState), (), (), (_delayTime))
};

} // namespace game
