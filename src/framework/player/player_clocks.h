// How long the player was away, how long they have played, and what day it is for them.
// The game's time scale is set through TimeManager, in framework/state/time_manager.h.
#pragma once

#include "engine/core/date_time.h"
#include "framework/save/tolmira_save.h"
#include "framework/values/changeable_value.h"

namespace framework {

class GameExitManagerSaveData : public TolmiraSaveData {
public:
    static inline AppStatic<DateTime> ExitTime;

    void SaveMigrate() override;

    BOOST_DESCRIBE_CLASS(GameExitManagerSaveData, (), (ExitTime), (), ())
};

/// Goes by the device's clock, without the debug offset.
class GameExitManager : public Singleton<GameExitManager> {
public:
    Event<> OnReturnIngame;

    void Initialize() override;

    DateTime ExitTime() const { return *GameExitManagerSaveData::ExitTime; }
    DateTime ReturnTime() const { return _returnTime; }
    /// Negative when the clock was set back.
    TimeSpan OfflineTime() const { return _offlineTime; }

    void RememberReturn();
    void RememberExit();

private:
    DateTime _returnTime;
    TimeSpan _offlineTime;
};

class SessionManagerSaveData : public TolmiraSaveData {
public:
    static inline AppStatic<float> IngameTime;

    void SaveMigrate() override { *IngameTime = Legacy<float>("IngameTimeSeconds"); }
    void LoadFinish() override { KeepWithin("IngameTime", *IngameTime, 0, static_cast<float>(LargestTime)); }

    BOOST_DESCRIBE_CLASS(SessionManagerSaveData, (), (IngameTime), (), ())
};

class SessionManager : public Singleton<SessionManager> {
public:
    float SessionTime() const { return static_cast<float>(Time::RealNow()); }
    /// Over all launches. The saved total grows only when it is read.
    float IngameTimeSeconds();
    float IngameTimeMinutes() { return IngameTimeSeconds() / 60; }

private:
    float _lastWroteTime = 0;
};

class CommonDateSaveData : public TolmiraSaveData {
public:
    static inline AppStatic<bool> IsDebug;
    static inline AppStatic<TimeSpan> DebugOffset;

    BOOST_DESCRIBE_CLASS(CommonDateSaveData, (), (IsDebug, DebugOffset), (), ())
};

/// The game's clock: the device's, plus what the debug menu has added.
class CommonDateManager : public Singleton<CommonDateManager> {
public:
    Event<> OnDayChanged;
    /// The time left until midnight, refreshed every second.
    ChangeableValue<TimeSpan> NextDayTimer;

    void Initialize() override;

    DateTime Now() const;
    DateTime Today() const { return Now().Date(); }
    DateTime NextDay() const { return Today().AddDays(1); }

    void AddDebugTime(TimeSpan time);
    void ClearDebug();

private:
    void RefreshNextDayTimer();

    DateTime _nextDayDate;
};

} // namespace framework
