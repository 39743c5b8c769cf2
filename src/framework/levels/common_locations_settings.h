#pragma once

#include "framework/levels/common_location_info.h"
#include "framework/utils/refreshable.h"

namespace framework {

struct LocatedLevel {
    std::shared_ptr<CommonLocationInfo> Location;
    std::shared_ptr<CommonLevelInfo> Level;
};

/// The order of play: the tutorial locations once, then the normal ones round and round. Where the player stands is in
/// the statistics.
class CommonLocationsSettings : public Asset, public IRefreshable {
public:
    using Locations = std::vector<std::shared_ptr<CommonLocationInfo>>;

    const Locations& TutorialLocationInfos() const { return _tutorialLocationInfos; }
    const Locations& LocationInfos() const { return _locationInfos; }
    bool UseAnotherCounterForBonusLevel() const { return _useAnotherCounterForBonusLevel; }

    int TutorialLevelsCount() const;
    /// With the tutorial's.
    int LevelsCount() const;
    bool IsTutorialSequence() const;

    /// `index` counts the tutorial locations first, and has no upper limit.
    std::shared_ptr<CommonLocationInfo> LocationByIndex(int index) const;
    /// Moves the player on to the next location when this one's levels are used up. Nothing else does.
    std::shared_ptr<CommonLocationInfo> CurrentLocation() const;
    std::shared_ptr<CommonLocationInfo> NextLocation() const;

    /// From 1; 0 for a level that is not one of these.
    int LevelNumber(const CommonLocationInfo& location, const CommonLevelInfo& level) const;
    /// Numbers past the last level go round the normal ones.
    std::optional<LocatedLevel> LevelInfoByNumber(int number) const;
    /// A normal level goes before a tutorial level of the same name.
    std::optional<LocatedLevel> LevelInfoByName(std::string_view levelName) const;
    /// Visits every level: the normal ones, then the tutorial's.
    void ForeachLocation(const std::function<void(const LocatedLevel&)>& visit) const;

    /// Numbers all levels. Loading does it, so content states no numbers.
    void Refresh() override;
    void Validate() const;

private:
    void WhenLoaded() override { Refresh(); }
    std::vector<LocatedLevel> LevelsInPlayOrder() const;

    Locations _tutorialLocationInfos, _locationInfos;
    bool _useAnotherCounterForBonusLevel = false;

    BOOST_DESCRIBE_CLASS(CommonLocationsSettings, (Asset), (), (),
                         (_tutorialLocationInfos, _locationInfos, _useAnotherCounterForBonusLevel))
};

} // namespace framework
