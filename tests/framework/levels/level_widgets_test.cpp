/*
 * Drives the level widgets against the campaign of the levels fixture: a strip of marks for the
 * levels of a location, and screen elements that depend on the current level. Each test builds its
 * widgets from JSON and wraps one refresh in a show lambda that returns the visible state as a
 * plain value. Changing the saved position, or winning levels, between two calls of show reveals
 * what a refresh alters and what it keeps.
 */
#include "framework/levels/widgets/common_location_progress_ui_controller.h"
#include "framework/levels/widgets/level_info_ui.h"
#include "levels_fixture.h"

namespace framework {
namespace {

using LevelWidgetsTest = LevelsTest;

TEST_F(LevelWidgetsTest, TheStripShowsProgressAndReusesItsMarks) {
    AddContent("Test/Mark.prefab", R"({"Image": {}, "children": {"Skull": {"Image": {}}, "Tick": {}},
        "CommonLocationProgressUiElement": {"mainImage": "@", "levelImageRoot": "@Skull", "levelImage": "@Skull",
            "elementLevelInfos": [{"levelType": "Boss", "levelImageSprite": "Art/Icons/skull", "additionalHeight": 5}],
            "elementProgressInfos": [{"progressType": "Completed", "enabledObjects": ["@Tick"], "additionalHeight": 10},
                {"progressType": "Current", "additionalHeight": 20}, {"progressType": "Disabled", "additionalHeight": 30}]}})");
    const auto strip = SpawnAs<CommonLocationProgressUiController>(R"({"Canvas": {},
        "CommonLocationProgressUiController": {"progressUiElementPrefab": "Test/Mark", "progressElementsRoot": "@Row",
            "background": "@Back", "maxNormalELementsCount": 1, "downScalePerElement": 0.1},
        "children": {"Back": {"RectTransform": [10, 10]}, "Row": {"RectTransform": {}}}})");
    // Each shown mark as its height, with "+" for a tick and "!" for a skull.
    const auto show = [&] {
        strip->Show();
        Step(2);
        std::string marks;
        for (const auto& mark : strip->GetComponentsInChildren<CommonLocationProgressUiElement>()) {
            SceneObject& object = mark->GetSceneObject();
            marks += fmt::format("{}{}{} ", RectTransform::Of(object)->SizeDelta().y,
                                 object.Find("Tick")->IsActiveSelf() ? "+" : "",
                                 object.Find("Skull")->IsActiveSelf() ? "!" : "");
        }
        return marks;
    };
    // Row is the configured root for marks, so its children include the hidden ones that the
    // component search in show leaves out.
    const Ref<SceneObject> row = strip->GetSceneObject().Find("Row");
    strip->Create();

    *Statistics::CurrentLocationIndex = *Statistics::CurrentLocationLevelIndex = 1;
    // Town has three levels and the second is current. The first is completed, at 10 with its
    // tick, the second is at 20, and the third is disabled at 30 plus 5 for Boss, which also
    // brings the skull. The second level is a Bonus, which has no entry in the type list and so
    // adds nothing.
    EXPECT_EQ(show(), "10+ 20 35! ");
    // Three marks are two more than the normal maximum of 1, so each is scaled to 1 - 2 * 0.1 =
    // 0.8.
    EXPECT_FLOAT_EQ(row->Child(2)->LocalScale().x, 0.8f);

    *Statistics::CurrentLocationLevelIndex = 3;
    // Index 3 lies past town's last level, 2, so the strip moves on to farm with its single,
    // current level. The two spare marks stay below the row, hidden for later use, and one mark
    // needs no downscaling.
    EXPECT_EQ(show(), "20 ");
    EXPECT_EQ(row->ChildCount(), 3);
    EXPECT_FLOAT_EQ(row->Child(0)->LocalScale().x, 1);
}

TEST_F(LevelWidgetsTest, TextsHintsAndSwitchesFollowTheCurrentLevel) {
    const Ref<SceneObject> screen = Spawn(R"({"Canvas": {}, "LevelIndexUiElement": {"levelText": "@Title"},
        "CommonLevelTutorualUiComponent": {"levelTutorialInfos": [{"type": "TapInput", "tutorial": "@Hand"}]},
        "CommonLevelInfoUiController": {"infos": [
            {"class": "LevelTypeUiInfo", "levelType": "Bonus", "isInvert": true, "switchableUiElement": "@"}]},
        "SwitchableUiGoElement": {"gameObjectsSwitcher": {"enabledGameObjects": ["@Hearts"]}},
        "children": {"Title": {"Label": {}, "TextUniversal": {}}, "Hand": {}, "Hearts": {}}})");
    const auto show = [&] {
        Levels().CreateLevel();
        // Widgets read the level when they are shown, so it has to be created first.
        for (const auto& widget : screen->GetComponents<IScreenComponent>())
            widget->Show();
        return std::tuple(screen->GetComponentInChildren<TextUniversal>()->Text(), screen->Find("Hand")->IsActiveSelf(),
                          screen->Find("Hearts")->IsActiveSelf());
    };

    // The first level uses the prefab with the TapInput tutorial, so the hand appears. The hearts
    // entry is inverted: it hides them on Bonus levels and shows them on others.
    EXPECT_EQ(show(), std::tuple("Level 1", true, true));
    for (int i = 0; i < 3; ++i)
        Play(true);
    // Three wins lead past both tutorial levels and town's first to "extra", a Bonus level without
    // a tutorial, so hand and hearts both go.
    EXPECT_EQ(show(), std::tuple("Level 4", false, false));
}

} // namespace
} // namespace framework
