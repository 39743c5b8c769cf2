/*
 * Works out the lives regained since the saved start time, then adds further ones by a timer that
 * re-arms itself after each life. TimeLeft is derived from that start time, so whatever moves it
 * also moves the countdown. Initialize must come first, as the period and the maximum are read
 * from the config it loads.
 */
#include "game/lives/game_lives_manager.h"

#include "engine/assets/node.h"
#include "framework/runtime/delay_manager.h"
#include "framework/settings/config_registry.h"

namespace game {

void GameLivesConfig::Validate() const {
    // Initialize divides by this time, so zero must not get through.
    if (OneLifeRegenerationTime.Time() <= TimeSpan::Zero())
        throw ContentError("a life must take some time to come back");
}

void GameLivesManager::Initialize() {
    _config = GetConfig<GameLivesConfig>();
    DateTime& start = *GameLivesSaveData::StartFillingLifeTime;
    if (!LivesCount().HasValue()) {
        LivesCount().SetValue(MaxLivesCount());
        start = Clock::Now();
    }
    const TimeSpan period = _config->OneLifeRegenerationTime.Time();
    // With a period of 30 minutes and 100 minutes passed, this gives 3 lives; the start then moves
    // on by 90 minutes, so the 10 already waited still count towards the next life.
    const double passed = std::floor((Clock::Now() - start).TotalSeconds() / period.TotalSeconds());
    LivesCount().SetValue(static_cast<int>(std::clamp<double>(LivesCount().Value() + passed, 0, MaxLivesCount())));
    start += period * passed;
    SetupRegenerationTimer();
}

TimeSpan GameLivesManager::TimeLeft() const {
    return _config->OneLifeRegenerationTime.Time() - (Clock::Now() - *GameLivesSaveData::StartFillingLifeTime);
}

void GameLivesManager::FinishGame(bool isWin) {
    if (!isWin)
        LivesCount().SetValue(LivesCount().Value() - 1);
}

void GameLivesManager::BuyLives() {
    _regeneration.Stop();
    LivesCount().SetValue(MaxLivesCount());
}

void GameLivesManager::RegenerationLife() {
    LivesCount().SetValue(LivesCount().Value() + 1);
    *GameLivesSaveData::StartFillingLifeTime = Clock::Now();
    SetupRegenerationTimer();
}

void GameLivesManager::SetupRegenerationTimer() {
    // At the maximum there is nothing to wait for, so the chain of timers ends here.
    if (LivesCount().Value() >= MaxLivesCount())
        return;
    _regeneration.Stop();
    // The wait is cut to whole seconds: 90.7 left becomes 90.
    _regeneration = DelayManager::Instance()->ExecuteInTime(static_cast<float>(std::floor(TimeLeft().TotalSeconds())),
                                                            {this, &GameLivesManager::RegenerationLife});
}

} // namespace game
