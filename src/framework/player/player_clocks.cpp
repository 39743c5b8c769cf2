/*
 * Keeps three clocks: time away, time played and the game's date. The exit manager stamps the save
 * on exit and works out the absence at launch and after each pause. The session manager adds up
 * play time when asked. The date manager shifts the device's clock by the debug offset and watches
 * for midnight.
 */
#include "framework/player/player_clocks.h"

#include "engine/platform/clock.h"
#include "framework/runtime/main_game_mono_behavour.h"

namespace framework {

void GameExitManagerSaveData::SaveMigrate() {
    *ExitTime = Legacy("exit_time", Clock::Now());
}

void GameExitManager::Initialize() {
    TolmiraSave::Instance()->OnExitSavingEvent.Add(this, &GameExitManager::RememberExit);
    MainGameMonoBehavour::Instance()->ApplicationPauseEvent.Add(this, [this](bool isPaused) {
        if (!isPaused)
            RememberReturn();
    });
    // A launch counts as a return too, so the event is raised here as well.
    RememberReturn();
}

void GameExitManager::RememberReturn() {
    _returnTime = Clock::Now();
    _offlineTime = _returnTime - ExitTime();
    // Raised last, so that listeners read the new times.
    OnReturnIngame.Raise();
}

void GameExitManager::RememberExit() {
    *GameExitManagerSaveData::ExitTime = Clock::Now();
}

float SessionManager::IngameTimeSeconds() {
    const float now = SessionTime();
    // Adds only what has passed since the last call: if that was at 60 seconds and it is now 100,
    // the total grows by 40.
    return *SessionManagerSaveData::IngameTime += now - std::exchange(_lastWroteTime, now);
}

void CommonDateManager::Initialize() {
    _nextDayDate = NextDay();
    MainGameMonoBehavour::Instance()->OftenUpdateEvent.Add(this, &CommonDateManager::RefreshNextDayTimer);
    RefreshNextDayTimer();
}

DateTime CommonDateManager::Now() const {
    return Clock::Now() + (*CommonDateSaveData::IsDebug ? *CommonDateSaveData::DebugOffset : TimeSpan());
}

void CommonDateManager::AddDebugTime(TimeSpan time) {
    const TimeSpan offset = *CommonDateSaveData::DebugOffset + time;
    const DateTime now = Clock::Now();
    // Compares spans, so that no date out of range is formed. A refused offset leaves the debug
    // state as it was.
    if (offset < DateTime::MinValue() - now || offset > DateTime::MaxValue() - now)
        return LogError("The date must stay within the years 1 to 9999");
    *CommonDateSaveData::IsDebug = true;
    *CommonDateSaveData::DebugOffset = offset;
}

void CommonDateManager::ClearDebug() {
    *CommonDateSaveData::IsDebug = false;
    *CommonDateSaveData::DebugOffset = {};
}

void CommonDateManager::RefreshNextDayTimer() {
    // Strictly past the stored midnight. A jump of three days still raises the event once, since
    // the next midnight is counted from the new date.
    const bool hasDayChanged = _nextDayDate < Now();
    if (hasDayChanged)
        _nextDayDate = NextDay();
    NextDayTimer.SetValue(_nextDayDate - Now());
    // Comes after the timer is set, so listeners see the new day's countdown.
    if (hasDayChanged)
        OnDayChanged.Raise();
}

} // namespace framework
