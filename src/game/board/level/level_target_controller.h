// What a level asks of the player.
#pragma once

#include "engine/render/sprite.h"
#include "game/board/level/level_controller.h"
#include "game/characters/damage_info.h"

namespace game {

class LevelTargetInfo : public Object {
public:
    Event<int> OnKillsCountChanged;
    /// For every target, when the gate opens.
    Event<> OnComplete;

    Ref<engine::Sprite> Sprite;
    /// The kills that count.
    LevelTargetTypes Type = LevelTargetTypes::None;
    int Count = 0;
    bool IsBossStates = false;

    /// The most kills that a target may ask for; more would keep a level from ever being won in a player's patience.
    static constexpr int LargestCount = 9999;

    void WhenLoaded() override {
        // A boss's target counts its health, whatever was written.
        if (Type != LevelTargetTypes::Boss && (Count < 1 || Count > LargestCount))
            throw ContentError(
                fmt::format("the target's count is {}, and it must lie between 1 and {}", Count, LargestCount));
    }

    int CurrentKillsCount() const { return _currentKillsCount; }
    void SetCurrentKillsCount(int count) { OnKillsCountChanged.Raise(_currentKillsCount = count); }
    bool IsCompleted() const { return Count == _currentKillsCount; }
    void InvokeComplete() const { OnComplete.Raise(); }

private:
    int _currentKillsCount = 0;

    BOOST_DESCRIBE_CLASS(LevelTargetInfo, (), (Sprite, Type, Count), (), ())
};

/// Counts kills into the level's targets. A boss is a target by its health.
class LevelTargetController : public LevelController {
public:
    /// The progress, the kills so far, and the kills needed.
    Event<float, int, int> OnProgressChanged;
    /// The exit has finished opening.
    Event<> OnComplete;

    const std::vector<Owned<LevelTargetInfo>>& TargetInfos() const { return _targetInfos; }
    const std::string& LevelInfoTextFormat() const { return _levelInfoTextFormat; }
    /// A term; empty for the card's own.
    const std::string& LevelGoalText() const { return _levelGoalText; }
    bool IsComplete() const { return _isComplete; }
    int KillsCount() const { return _killsCount; }
    int AllTargetCount() const { return _allTargetCount; }
    /// From 0 to 1. Without targets it is not a number, and the exit never opens.
    float TargetProgress() const { return _targetProgress; }
    /// For the level's end: these count kills whether or not a target wants them.
    int FinishKillsCount() const { return _finishKillsCount; }
    double KillsReward() const { return _killsReward; }

    /// Only the first open target that fits counts it.
    void RegisterKill(const Ref<Character>& character);
    /// Gives the targets of that very type the counts of `info`.
    void ChangeTargetInfo(const LevelTargetInfo& info);
    void RefreshAllTargetsCount();
    void RefreshProgress();
    void ShowPopup();
    void CompleteTarget();

private:
    void InitializeImpl() override;
    void DisposeImpl() override;
    void FollowBoss(LevelTargetInfo& target);

    std::string _levelInfoTextFormat;
    /// A term for the card's line under its title: what is new in this level. Empty keeps the card's usual line.
    std::string _levelGoalText;
    std::vector<Owned<LevelTargetInfo>> _targetInfos;
    float _showLevelInfoPopupDelay = 1;
    bool _shouldShowPopup = false;
    LevelTargetTypes _finishCharactersCounterType = LevelTargetTypes::None;

    RoutineHandle _popupDelay;
    bool _isComplete = false;
    int _killsCount = 0, _finishKillsCount = 0, _allTargetCount = 0;
    double _killsReward = 0;
    float _targetProgress = 0;

    BOOST_DESCRIBE_CLASS(LevelTargetController, (LevelController), (), (),
                         (_levelInfoTextFormat, _levelGoalText, _targetInfos, _showLevelInfoPopupDelay,
                          _shouldShowPopup, _finishCharactersCounterType))
};

} // namespace game
