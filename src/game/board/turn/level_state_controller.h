// A turn is one pass through the states that the level's template lists.
#pragma once

#include "game/board/level/level_controller.h"

namespace game {

class LevelStateController;

class LevelState : public ControllerBase<LevelStateController> {
public:
    Event<> OnStateFinished;

    virtual bool CanUseInventory() const { return false; }
    virtual bool CanBeStarted() const { return true; }
    /// The state must call FinishState, now or later.
    virtual void StartState() {}
    virtual void FinishState() { OnStateFinished.Raise(); }

protected:
    Level& GetLevel() const;
    /// Finishes the state when `work` is done.
    Task FinishAfter(Task work);

    BOOST_DESCRIBE_CLASS(LevelState, (ControllerBase<LevelStateController>), (), (), ())
};

/// Runs one state after another, round and round, until the hero dies or it is stopped.
class LevelStateController : public LevelController {
public:
    /// The player has committed a move.
    Event<> OnChainCreationFinish;
    /// A turn has ended.
    Event<> OnLastStateFinished;
    Event<int> OnStateChanged;

    int CurrentStateIndex() const { return _currentStateIndex; }
    bool CanUseInventory() const { return CurrentState().CanUseInventory(); }
    void ManageMove() const { OnChainCreationFinish.Raise(); }
    void Stop() { _isStopped = true; }

private:
    void InitializeImpl() override;
    void DisposeImpl() override;
    LevelState& CurrentState() const { return *_levelStates.at(_currentStateIndex); }
    void StartState();
    void StartNextState();

    std::vector<Owned<LevelState>> _levelStates;
    int _currentStateIndex = 0;
    bool _isStopped = false;

    BOOST_DESCRIBE_CLASS(LevelStateController, (LevelController), (), (), (_levelStates))
};

} // namespace game
