// The parts of a result screen that fill themselves from its show info.
#pragma once

#include "framework/scene_kit/screen_component.h"
#include "game/results/result_show_infos.h"

namespace game {

class ResultKillsUiController : public Component, public IScreenComponent {
public:
    void Initialize(const ShowInfoPtr& data) override;

private:
    Required<TextUniversal> _killCountText;
    /// A term with the kills as {0}.
    std::string _killCountTextFormat;

    BOOST_DESCRIBE_CLASS(ResultKillsUiController, (Component), (), (), (_killCountText, _killCountTextFormat))
};

/// Shows the rewards one by one, and credits the currencies among them exactly once: after the last view, or when it
/// is collected or hidden before that. The counters on screen catch up only as the coins reach them.
class ResultRewardUiController : public Component, public IScreenComponent {
public:
    float Order() const override { return 10; }
    void Initialize(const ShowInfoPtr& data) override;
    void Hide() override;

    /// `callback` runs when every view that has appeared so far is collected.
    void Collect(Action callback);

private:
    Routine SpawnRewards();
    void SpawnView(const Ref<RewardSO>& reward);
    /// Before the save that a pause makes: every view appears, and the rewards are credited.
    void SpawnAtOnce();
    void MergeRewards();
    void CreditRewards();
    void CutSpawnShort();
    void CollectFinish();

    Required<SceneObject> _spawnRoot;
    float _startSpawnAnimationDelay = 0;
    /// After each view.
    float _rewardsSpawnDelay = 0;

    std::vector<Ref<RewardSO>> _unmergedRewards;
    /// One of each class, until they are credited.
    std::vector<Ref<RewardSO>> _rewardsToShow;
    std::vector<Ref<RewardUIElementBase>> _createdRewards;
    RoutineHandle _spawnRoutine;
    Action _collectCallback;
    int _targetCollectCount = 0;

    BOOST_DESCRIBE_CLASS(ResultRewardUiController, (Component), (), (),
                         (_spawnRoot, _startSpawnAnimationDelay, _rewardsSpawnDelay))
};

/// The view of an amount of currency.
class LocalCurrencyRewardUiElement : public RewardUIElementBase {
    BOOST_DESCRIBE_CLASS(LocalCurrencyRewardUiElement, (RewardUIElementBase), (), (), ())
};

} // namespace game
