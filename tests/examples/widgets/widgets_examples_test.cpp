/*
 * Opens the widget examples from the hub and checks the level state panel, the markers of distant
 * things and the joysticks by what the screen shows. Open boots the scene and hands a test its
 * screen; Shown then reads a panel as text, and ScreenPoint gives the screen pixels in which
 * touches and markers are compared. The steps within a test build on each other, since its screen
 * stays open until the last tap on Close.
 */
#include "engine/platform/screen.h"
#include "examples/example_scene_test.h"
#include "examples/widgets/widgets_example_screens.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/state/statistics_data.h"
#include "framework/ui/markers/world_object_connector_ui_controller.h"
#include "game/level_extensions/level_extension_save_data.h"

namespace examples {
namespace {

using Markers = TransformWorldObjectConnectorUiController;
using Statistics = CommonStatisticsManagerData;

class WidgetsExamplesTest : public ExampleSceneTest {
protected:
    /// Boots the example scene and opens the hub's button of that name.
    template <class Screen>
    Ref<Screen> Open(std::string_view button) {
        // ASSERT macros cannot stand in a function that returns a value, so a failed boot comes
        // back as an empty Ref for the caller to assert on.
        if (!BootExamples())
            return {};
        Run(0.5f);
        TapButton(*Screens().GetCurrentScreen<CanvasVisualBase>(), button);
        return Screens().GetCurrentScreen<Screen>();
    }

    static Ref<SceneObject> Find(const CanvasVisualBase& screen, std::string_view path) {
        return screen.GetSceneObject().Find(path);
    }

    /// The names of the shown children of an object.
    static std::string Shown(const SceneObject& parent) {
        // Joins the names with single spaces in child order, so with A and C shown and B hidden it
        // gives "A C". Only a child's own flag counts, not whether its parents are shown.
        std::string names;
        for (const auto& child : parent.Children())
            if (child->IsActiveSelf())
                names += (names.empty() ? "" : " ") + child->Name();
        return names;
    }

    static Vector2 ScreenPoint(const SceneObject& object) {
        return Screens().MainCanvas()->WorldToScreen(object.Position());
    }
};

TEST_F(WidgetsExamplesTest, ThePanelFollowsTheDemoLevelAndThePlayersRecordsStayAsTheyWere) {
    // Copied before the demo opens, so that the values can be compared once its level has run
    // through the states.
    const int started = *Statistics::StartedLevelsCount;
    const std::optional<std::string> lastLevel = Statistics::LastLevelAnalyticsInfo->LevelName;
    const Ref<LevelStatesExampleScreen> screen = Open<LevelStatesExampleScreen>("States");
    ASSERT_TRUE(screen);
    const SceneObject& panel = *Find(*screen, "Safe/Body/Panel");
    const Ref<CommonLevelsManager> levels = CommonLevelsManager::Instance();
    ASSERT_TRUE(levels->CurrentLevel());
    EXPECT_EQ(Shown(panel), "Heading Ready Start");
    SaveScreenshot("widgets_states");

    // The order of the pairs matters: each tap needs the button that the tap before brought up.
    // The last pair leads back to the panel's first look.
    for (const auto& [button, shown] :
         std::vector<std::pair<std::string, std::string>>{{"Start", "Heading Started Finish"},
                                                          {"Finish", "Heading Finished Dispose"},
                                                          {"Dispose", "Heading Disposed New"},
                                                          {"New", "Heading Ready Start"}}) {
        TapButton(*screen, button);
        EXPECT_EQ(Shown(panel), shown) << button;
    }
    EXPECT_EQ(*Statistics::StartedLevelsCount, started);
    EXPECT_EQ(Statistics::LastLevelAnalyticsInfo->LevelName, lastLevel);
    EXPECT_FALSE(*Statistics::IsFirstLocationStarted);
    EXPECT_FALSE(*game::LevelExtensionSaveData::ShouldResetCurrency) << "no level extension of the game's heard of it";

    // The panels switch the game state, which the caption follows.
    const SceneObject& caption = *Find(*screen, "Safe/Body/Caption");
    EXPECT_EQ(Shown(caption), "None Panels");
    TapButton(*screen, "Panels");
    const Ref<ExampleMenuPanelPopup> popup = Screens().GetScreen<ExampleMenuPanelPopup>();
    ASSERT_TRUE(popup->IsActive());
    SaveScreenshot("widgets_panels");
    TapButton(*popup, "Play");
    EXPECT_EQ(Shown(caption), "Play Panels");
    TapButton(*popup, "Home");
    EXPECT_EQ(Shown(caption), "Home Panels");
    EXPECT_TRUE(popup->MenuPanelButtons()[0]->IsSelected());
    TapButton(*popup, "Close");

    TapButton(*screen, "Close");
    EXPECT_FALSE(levels->CurrentLevel());
}

TEST_F(WidgetsExamplesTest, SentAwayThingsHaveTheirMarkersAtTheEdgePointingAtThem) {
    const Ref<MarkersExampleScreen> screen = Open<MarkersExampleScreen>("Markers");
    ASSERT_TRUE(screen);
    const Ref<Markers> markers = screen->GetComponent<Markers>();
    ASSERT_EQ(markers->TargetsUi().size(), 3u);
    for (const auto& marker : markers->TargetsUi())
        EXPECT_FALSE(marker->IsOffscreen());
    SaveScreenshot("widgets_markers");

    TapButton(*screen, "Send");
    Run(1);
    SaveScreenshot("widgets_markers_away");
    // The target is placed by the level's camera and the marker by the canvas, yet both give
    // screen pixels, so one can be subtracted from the other.
    const Ref<Camera> world = CommonLevelsManager::Instance()->CurrentLevel()->GetCameraController()->CurrentCamera();
    for (const auto& marker : markers->TargetsUi()) {
        EXPECT_TRUE(marker->IsOffscreen());
        const Vector2 at = ScreenPoint(marker->GetSceneObject());
        EXPECT_TRUE(at.x >= 59 && at.x <= engine::Screen::Width() - 59 && at.y >= 59 &&
                    at.y <= engine::Screen::Height() - 59)
            << at.x << ", " << at.y;
        // The arrow points from the marker towards the thing.
        const Vector2 way = Vector2(world->WorldToScreenPoint(marker->Target()->Position())) - at;
        // The unturned arrow points along x, so turning (1, 0, 0) gives its present direction.
        const Vector3 arrow = marker->GetSceneObject().Find("Turn")->Rotation() * Vector3(1, 0, 0);
        // The dot product of two unit vectors is the cosine of the angle between them; above 0.99
        // allows about 8 degrees.
        EXPECT_GT(glm::dot(glm::normalize(way), glm::normalize(Vector2(arrow))), 0.99f);
    }

    // The same button brings the things back, and the markers must notice that too.
    TapButton(*screen, "Send");
    Run(1);
    for (const auto& marker : markers->TargetsUi())
        EXPECT_FALSE(marker->IsOffscreen());
    TapButton(*screen, "Close");
}

TEST_F(WidgetsExamplesTest, EachKindOfJoystickSteersTheParcel) {
    const Ref<JoystickExampleScreen> screen = Open<JoystickExampleScreen>("Joystick");
    ASSERT_TRUE(screen);
    const Ref<Markers> markers = screen->GetComponent<Markers>();
    ASSERT_EQ(markers->TargetsUi().size(), 1u);
    // The parcel is reached through the only marker, whose target it is; hence the check for
    // exactly one above.
    const Ref<SceneObject> parcel = &markers->TargetsUi()[0]->Target()->GetSceneObject();
    const Vector2 middle = Vector2(engine::Screen::Size()) / 2.0f;

    for (const char* kind : {"Fixed", "Floating", "Home"}) {
        SCOPED_TRACE(kind);
        TapButton(*screen, kind);
        EXPECT_EQ(Shown(*Find(*screen, "Back/Pad")), kind);
        // Taken anew for each kind, so that movement under one joystick is not counted for the
        // next.
        const Vector3 before = parcel->Position();
        // The fixed stick has to be pressed where it stands; the other kinds are pressed in the
        // middle of the screen.
        const Vector2 press =
            std::string_view(kind) == "Fixed" ? ScreenPoint(*Find(*screen, "Back/Pad/Fixed/Joystick")) : middle;
        Press(press);
        MoveTo(press + Vector2(60, 0));
        Run(0.5f);
        if (std::string_view(kind) == "Fixed")
            SaveScreenshot("widgets_joystick");
        Release();
        // A push straight to the right must move the parcel by more than 0.5 in x and keep y
        // within 0.05, so a stick that steers at a slant fails too.
        EXPECT_GT(parcel->Position().x, before.x + 0.5f);
        EXPECT_NEAR(parcel->Position().y, before.y, 0.05f);
    }
    TapButton(*screen, "Close");
}

} // namespace
} // namespace examples
