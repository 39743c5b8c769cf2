// Lives that come back with time, also while the game is closed. Nothing takes one away yet.
#pragma once

#include "engine/assets/asset.h"
#include "engine/platform/clock.h"
#include "framework/runtime/singleton.h"
#include "framework/save/tolmira_save_data.h"
#include "framework/state/time_utils.h"
#include "framework/values/changeable_value.h"
#include "game/game.h"

namespace game {

class GameLivesConfig : public Asset {
public:
    int MaxLivesCount = 0, StartLivesCount = 0;
    TimeInfo OneLifeRegenerationTime;

    void Validate() const;

    BOOST_DESCRIBE_CLASS(GameLivesConfig, (Asset), (MaxLivesCount, StartLivesCount, OneLifeRegenerationTime), (), ())
};

class GameLivesSaveData : public TolmiraSaveData {
public:
    /// When the life that is coming back began to.
    static inline AppStatic<DateTime> StartFillingLifeTime;
    static inline AppStatic<ChangeableValue<int>> LivesCount;

    void LoadFinish() override {
        if (LivesCount->HasValue())
            KeepWithin("LivesCount", *LivesCount, 0, LargestCount);
    }

    BOOST_DESCRIBE_CLASS(GameLivesSaveData, (), (StartFillingLifeTime, LivesCount), (), ())
};

class GameLivesManager : public Singleton<GameLivesManager> {
public:
    void Initialize() override;

    static ChangeableValue<int>& LivesCount() { return *GameLivesSaveData::LivesCount; }
    int MaxLivesCount() const { return _config->MaxLivesCount; }
    bool IsFullLives() const { return LivesCount().Value() == MaxLivesCount(); }
    bool IsEmpty() const { return LivesCount().Value() == 0; }
    /// Until the next life.
    TimeSpan TimeLeft() const;

    /// No life comes back from then on, until the next start.
    void StartGame() { _regeneration.Stop(); }
    void FinishGame(bool isWin);
    void BuyLives();

private:
    void RegenerationLife();
    void SetupRegenerationTimer();

    Ref<GameLivesConfig> _config;
    RoutineHandle _regeneration;
};

} // namespace game
