/*
 * Prepares a campaign, its prefabs and a recording analytics service for tests that run levels.
 * The constructor adds the content once and hands OnEveryStart the steps that each start of the
 * app repeats: services, configs, save classes and then the manager. Helpers give short access to
 * the manager and its settings, play one level through, and drain the recorded events.
 */
#pragma once

#include "framework/levels/common_levels_manager.h"
#include "framework/player/specific_statistics.h"
#include "framework/save/save_table.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/settings/config_registry.h"
#include "framework/settings/guid_utils.h"
#include "support/fake_analytics.h"
#include "support/framework_test.h"

namespace framework {

/// A small campaign: a tutorial location of two levels, then "town" of three and "farm" of one.
class LevelsTest : public FrameworkTest {
protected:
    using Statistics = CommonStatisticsManagerData;

    LevelsTest() {
        AddContent("Test/Plain.prefab", R"({"CommonLevel": {"cameraController": "@Rig"}, "children": {
            "Rig": {"Camera": {}, "CameraController": {"currentCamera": "@Rig", "shouldSetupAwake": false}}}})");
        AddContent("Test/Lesson.prefab", R"({"CommonLevel": {"tutorialType": "TapInput"}})");
        AddContent("Test/Extra.prefab", R"({"CommonLevel": {"levelType": "Bonus"}})");
        // Counting from 1, the levels are first, twin, twin, extra, last and barn. After barn the
        // count goes on at town, so 7 is twin again. The name "twin" is used in two locations on
        // purpose, to test lookup by name.
        AddContent("Test/Locations.asset", R"({"class": "CommonLocationsSettings",
            "useAnotherCounterForBonusLevel": true,
            "tutorialLocationInfos": [{"analyticsId": "school", "levelInfos": [
                {"name": "first", "levelPrefabAsset": "Test/Lesson"},
                {"name": "twin", "levelPrefabAsset": "Test/Plain"}]}],
            "locationInfos": [
                {"analyticsId": "town", "cameraColor": "#ff0000", "levelInfos": [
                    {"name": "twin", "levelPrefabAsset": "Test/Plain"},
                    {"name": "extra", "type": "Bonus", "levelPrefabAsset": "Test/Extra"},
                    {"name": "last", "type": "Boss", "levelPrefabAsset": "Test/Plain"}]},
                {"analyticsId": "farm", "levelInfos": [{"name": "barn", "levelPrefabAsset": "Test/Plain"}]}]})");
        AddContent("Test/Analytics.asset",
                   R"({"class": "AnalyticsConfig", "availableAnalytics": [{"class": "AppmetricaAnalyticsSettings"}]})");
        OnEveryStart([] {
            Provide<EventAnalyticsService, FakeEventAnalytics>();
            // The loop variable is a std::string because the path is built with +, which does not
            // work on two string literals.
            for (const std::string name : {"Plain", "Lesson", "Extra"})
                GuidUtils::GuidMap()[name] = "Resources/Test/" + name + ".prefab";
            for (const char* config : {"Test/Locations", "Test/Analytics", "Configs/Services/EventAnalyticsKeys",
                                       "Configs/StatisticsConfig"})
                Service<ConfigRegistry>().Add(Load<Asset>(config));
            AddSaveClass<CommonLevelsManagerSaveData>();
            AddSaveClass<DummySpecificStatisticsSaveData>();
            AddSaveClass<Statistics>();
            AddSaveClass<OwnTolmiraSaveData>();
            // Creating the manager comes last, once the configs and save classes it works with are
            // registered.
            CommonLevelsManager::Instance();
        });
    }

    static CommonLevelsManager& Levels() { return *CommonLevelsManager::Instance(); }
    static CommonLocationsSettings& Settings() { return *Levels().CurrentLocationsSettings(); }
    static std::vector<std::string> TakeEvents() {
        // Takes the list and leaves an empty one, so each call returns just the events since the
        // previous call. The cast relies on the fake provided at every start.
        return std::exchange(static_cast<FakeEventAnalytics&>(Service<EventAnalyticsService>()).events, {});
    }

    // An empty request leaves the choice of level to the manager, which follows the saved
    // position. The finished level is not disposed here, so tests can still inspect it through
    // CurrentLevel until another is created.
    void Play(bool isWin, CommonCreateLevelInfo request = {}) {
        Levels().CreateLevel(std::move(request));
        Levels().StartLevel();
        Levels().CurrentLevel()->FinishLevel(isWin);
        Step();
    }
};

} // namespace framework
