#pragma once

#include "framework/levels/common_locations_settings.h"
#include "framework/save/tolmira_save_data.h"
#include "game/game.h"

namespace game {

/// Where the player is among the repeats that follow the last location.
class MenuSaveData : public TolmiraSaveData {
public:
    static constexpr int None = -1;

    /// Which normal location is being repeated, its page in the menu, and the cycle from 0.
    static inline AppStatic<int> ExtendLocationIndex{None}, ExtendMenuIndex{None}, ExtendRepeatCount{None};
    /// The normal locations still to come in this cycle.
    static inline AppStatic<std::optional<std::vector<int>>> NextExtendLocations;

    void LoadFinish() override {
        KeepWithin("ExtendRepeatCount", *ExtendRepeatCount, None, LargestCount);
        KeepWithin("ExtendMenuIndex", *ExtendMenuIndex, None, LargestCount);
    }

    BOOST_DESCRIBE_CLASS(MenuSaveData, (),
                         (ExtendLocationIndex, ExtendMenuIndex, ExtendRepeatCount, NextExtendLocations), (), ())
};

struct MenuLevelInfo {
    std::shared_ptr<CommonLevelInfo> LevelInfo;
    bool IsCompleted = false;
};

struct MenuLocationInfo {
    /// A copy of the settings' record, named by its title in the menu.
    std::shared_ptr<CommonLocationInfo> LocationInfo;
    std::vector<MenuLevelInfo> LevelInfos;

    bool IsLocationCompleted() const { return LevelInfos.empty() || LevelInfos.back().IsCompleted; }
};

/// The menu's pages: every normal location and, once they are all completed, one more for the current repeat.
class MenuLocations {
public:
    /// `nameFormat` makes a title of a location's number and name.
    MenuLocations(Ref<CommonLocationsSettings> settings, std::string nameFormat);

    int Count() const { return static_cast<int>(_allLocations.size()); }
    const MenuLocationInfo& At(int index) const { return _allLocations.at(index); }

    /// Moves the player to the first location that is not completed, which may be a new repeat, and returns its index.
    int RefreshLevels();

private:
    /// Leaves out what a damaged save names beyond the locations.
    void KeepRepeatsWithinTheLocations() const;
    std::optional<int> FindUncompleted();
    int BeginNextRepeat();
    void FillExtendLocations(int menuIndex, int lastLocationIndex) const;
    void CreateExtendLocation();
    void Put(int index, CommonLocationInfo location, int number, const std::string& name);

    int NormalCount() const { return static_cast<int>(_settings->LocationInfos().size()); }
    int TutorialCount() const { return static_cast<int>(_settings->TutorialLocationInfos().size()); }

    Ref<CommonLocationsSettings> _settings;
    std::string _nameFormat;
    std::map<int, MenuLocationInfo> _allLocations;
};

} // namespace game
