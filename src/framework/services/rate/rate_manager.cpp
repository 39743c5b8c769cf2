/*
 * Keeps the record of when the rating prompt was shown and whether the game was rated, and decides
 * from it whether to ask again. During play the record changes through RememberShow and
 * RememberRate, which also set the flag behind IsSaveDataChanged.
 */
#include "framework/services/rate/rate_manager.h"

#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "framework/player/player_clocks.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/rate/rate_popup.h"
#include "framework/settings/config_registry.h"
#include "framework/ui/screens/screens_manager.h"

namespace framework {

namespace {

namespace RateUs = AnalyticsKeys::RateUs;
using Saved = RateManagerSaveData;

} // namespace

// Two of the old keys differ from the field names, so these strings must stay as they are when a
// field is renamed.
void RateManagerSaveData::SaveMigrate() {
    *LastShowedRateDate = Legacy<DateTime>("LastShowedRateDate");
    *ShowsCount = Legacy<int>("RateShowsCount");
    *IsGameRated = Legacy<bool>("is_game_rated");
}

void RateManager::Initialize() {
    _rateConfig = GetConfig<RateManagerConfig>();
}

bool RateManager::CanShow() const {
    // Comes first, so that a test prompt overrides both the waiting times and an earlier rating.
    if (_rateConfig->TestShow)
        return true;
    if (*Saved::ShowsCount > 0)
        return !*Saved::IsGameRated &&
               (Clock::Now() - *Saved::LastShowedRateDate).TotalHours() >= _rateConfig->HoursBetweenShows();
    return SessionManager::Instance()->IngameTimeMinutes() >=
           static_cast<float>(_rateConfig->MinutesIngameBeforeFirstShow());
}

std::string RateManager::DefaultShowReason() const {
    // The popup calls RememberShow before it reports, so the count already includes the current
    // show: 1 during the first gives IdleShow, 2 during the second gives IdleShowRepeat.
    return *Saved::ShowsCount < 2 ? RateUs::Values::IdleShow : RateUs::Values::IdleShowRepeat;
}

void RateManager::TryShowRatePopup() {
    if (CanShow())
        ScreensManager::Instance()->ShowPopup<RatePopup>();
}

void RateManager::TryRateApp(bool force) {
    if (*Saved::IsGameRated && !force)
        return;
    Service<Device>().OpenUrl(_rateConfig->AppLink());
    RememberRate();
}

void RateManager::RememberRate() {
    *Saved::IsGameRated = true;
    _isSaveDataChanged = true;
}

void RateManager::RememberShow() {
    *Saved::LastShowedRateDate = Clock::Now();
    ++*Saved::ShowsCount;
    _isSaveDataChanged = true;
}

void RateManager::InvokeRateEvent(int mark, const std::string& showReason) {
    AnalyticsManager::Instance()->SendEvent(
        RateUs::RateUsEvent, {{RateUs::Parameters::Reason, showReason.empty() ? DefaultShowReason() : showReason},
                              {RateUs::Parameters::Result, std::to_string(mark)}});
}

} // namespace framework
