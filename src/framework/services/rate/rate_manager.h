#pragma once

#include "engine/core/date_time.h"
#include "framework/runtime/singleton.h"
#include "framework/save/tolmira_save_data.h"

namespace framework {

class RateManagerConfig : public Asset {
public:
    /// Allows the prompt at any time.
    bool TestShow = false;

    int HoursBetweenShows() const { return _hoursBetweenShows; }
    int MinutesIngameBeforeFirstShow() const { return _minutesIngameBeforeFirstShow; }
    /// The game's page in the store.
    const std::string& AppLink() const { return _androidAppLink; }

private:
    int _hoursBetweenShows = 24;
    int _minutesIngameBeforeFirstShow = 10;
    std::string _androidAppLink;
    std::string _iOSAppLink;

    BOOST_DESCRIBE_CLASS(RateManagerConfig, (Asset), (TestShow), (),
                         (_hoursBetweenShows, _minutesIngameBeforeFirstShow, _androidAppLink, _iOSAppLink))
};

class RateManagerSaveData : public TolmiraSaveData {
public:
    static inline AppStatic<DateTime> LastShowedRateDate;
    static inline AppStatic<int> ShowsCount;
    static inline AppStatic<bool> IsGameRated;

    void SaveMigrate() override;
    void LoadFinish() override { KeepWithin("ShowsCount", *ShowsCount, 0, LargestCount); }

    BOOST_DESCRIBE_CLASS(RateManagerSaveData, (), (LastShowedRateDate, ShowsCount, IsGameRated), (), ())
};

/// Decides when the player may be asked to rate the game: after some minutes of play, and then at intervals until he
/// has rated it.
class RateManager : public Singleton<RateManager> {
public:
    void Initialize() override;

    bool CanShow() const;
    std::string DefaultShowReason() const;
    bool IsSaveDataChanged() const { return _isSaveDataChanged; }
    bool ShouldSaveOnlyDataChange() const { return true; }

    void TryShowRatePopup();
    /// Opens the store page, unless the game is rated already and `force` is false.
    void TryRateApp(bool force = false);
    void RememberRate();
    void RememberShow();
    /// Reports an answer to analytics; an empty reason stands for the default one.
    void InvokeRateEvent(int mark, const std::string& showReason = {});

private:
    Ref<RateManagerConfig> _rateConfig;
    bool _isSaveDataChanged = false;
};

} // namespace framework
