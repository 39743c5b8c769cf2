// Start-up steps. An entry point starts all of its steps at once, and each waits for those that it names.
#pragma once

#include "framework/framework.h"

namespace framework {

/// One step. It runs once in an application's life.
class GameInitializeEntityBase : public Asset {
public:
    /// One-shot.
    Event<Ref<GameInitializeEntityBase>> OnLoaded;

    virtual std::string LoadingInfo() const { return Name(); }
    /// Its share of the entry point's progress.
    float Weight() const { return _weight; }
    /// How many seconds the work took.
    float LoadingTime() const { return _loadingTime; }
    const std::vector<Required<GameInitializeEntityBase>>& AwaitEntities() const { return _awaitEntities; }
    bool IsDone() const { return _entityTask.IsSet(); }
    virtual std::string ToString() const;

    /// Stops waiting, with an error in the log, for any step that is neither done nor among `startedSteps`.
    void DropEndlessWaits(const std::vector<Ref<GameInitializeEntityBase>>& startedSteps);
    /// Waits for the other steps, works, and reports done. Work that fails is logged and counts as done.
    Task TryLoad();

    void WhenLoaded() override;

private:
    /// The step's own work.
    virtual Task Load() = 0;

    void StartLoading() { _startLoadingTime = Time::RealNow(); }
    void FinishLoading();
    bool Awaits(const GameInitializeEntityBase& step) const;

    float _weight = 1;
    std::vector<Required<GameInitializeEntityBase>> _awaitEntities;

    double _startLoadingTime = 0;
    float _loadingTime = 0;
    Latch _entityTask;

    BOOST_DESCRIBE_CLASS(GameInitializeEntityBase, (Asset), (), (), (_weight, _awaitEntities))
};

class GameInitializeSettings : public Asset {
public:
    std::vector<Required<GameInitializeEntityBase>> InitializeEntities;

private:
    BOOST_DESCRIBE_CLASS(GameInitializeSettings, (Asset), (InitializeEntities), (), ())
};

} // namespace framework
