/*
 * Feeds small tutorial configs to the tutorial manager and follows each request by its task: done
 * once the tutorial is shown, cancelled when it is dropped, pending while something stands before
 * it. A finished task hands over the mask popup, whose hole decides which buttons of the sample
 * screen can be touched. The manager is one shared instance, so the order of requests, completions
 * and cancellations within a test is what is being tested.
 */
#include "engine/render/bitmap.h"
#include "framework/ui/tutorial/common_tutorial_manager.h"
#include "framework/ui/tutorial/common_tutorial_mask_popup.h"
#include "sample_screens.h"
#include "support/fake_analytics.h"

namespace framework {
namespace {

class TutorialTest : public SampleScreensTest {
protected:
    TutorialTest() {
        AddConfig("Configs/Services/Analytics");
        AddConfig("Configs/Services/AttributionKeys");
        AddConfig("Configs/Services/EventAnalyticsKeys");
    }

    static CommonTutorialManager& Tutorials() { return *CommonTutorialManager::Instance(); }
    // For requests that must be accepted: value() throws when the manager refuses the config, so a
    // refusal has to be tested on TryShowTutorial itself.
    static TaskOf<ShowTutorialResult> Request(const Ref<CommonTutorialConfig>& config) {
        return Tutorials().TryShowTutorial(config).value();
    }

    /// Its hole is over the sample screens' "Go" button.
    Ref<CommonTutorialConfig> Config(const std::string& key, std::string_view fields = R"("type": "Default")",
                                     std::string_view hint = "Hand") {
        // The fields are pasted in as raw JSON between two commas, so they must hold at least one
        // pair and no trailing comma. Passing them replaces the default "type" as well.
        AddContent("Test/" + key + ".asset", fmt::format(R"({{
            "class": "CommonTutorialConfig", "key": "{}", "prefab": "UI/Tutorial/{}", {},
            "uiInfos": [{{"positionType": "Anchored", "position": [0, -300]}}]}})",
                                                         key, hint, fields));
        return Load<CommonTutorialConfig>("Test/" + key);
    }
};

TEST_F(TutorialTest, OnlyTheHoleIsLitAndCanBeTouched) {
    const auto home = Screens().ShowScreen<HomeScreen>();
    const auto config = Config("tap");
    const auto mask = Request(config).Result().Popup;
    Settle();
    SaveScreenshot("tutorial_hand");
    EXPECT_TRUE(Reaches(home, "Safe/Go"));
    EXPECT_FALSE(Reaches(home, "Safe/Other"));
    const Bitmap frame = Capture();
    // A point 45 units off the button's centre on both axes, still inside the hole. Its green must
    // exceed that of a pixel near the frame's edge, which the mask darkens, by more than 80.
    const Vector2Int inHole(PointOf(home, "Safe/Go") + Vector2(-45, 45));
    EXPECT_GT(frame.At(inHole.x, inHole.y).g, frame.At(5, 950).g + 80);

    // A copy, so moving the hole from x 0 to x 300, over the other button, leaves the loaded
    // config as it was.
    CommonTutorialUiInfo step = config->UiInfos().front();
    step.Position.x = 300;
    mask->ApplyInfo(step);
    EXPECT_FALSE(Reaches(home, "Safe/Go"));
    EXPECT_TRUE(Reaches(home, "Safe/Other"));

    // The position is still 300, yet "Go" can be touched again: the config names no mask, and once
    // that setting is applied too, the popup stops blocking what lies outside the hole.
    step.AddApply(CommonTutorialApplyInfo::HasMask);
    mask->ApplyInfo(step);
    EXPECT_TRUE(Reaches(home, "Safe/Go"));
}

TEST_F(TutorialTest, RequestsQueueBehindADefaultTutorialAndCanBeDropped) {
    const auto first = Config("first"), second = Config("second"), third = Config("third");
    Request(first);
    const Task dropped = Request(second), queued = Request(third);
    Tutorials().CancelTutorial(second);
    EXPECT_TRUE(dropped.IsCancelled());

    Tutorials().CompleteTutorial(first);
    // The next tutorial does not start inside the call that completes the first one; it takes some
    // frames to follow.
    EXPECT_FALSE(queued.IsDone());
    Run(1);
    EXPECT_TRUE(queued.IsDone() && Tutorials().IsCurrent(third));
    EXPECT_TRUE(IsSeen(Screens().GetScreen<CommonTutorialMaskPopup>()));

    Tutorials().CancelTutorial(third);
    Settle();
    EXPECT_FALSE(Tutorials().IsTutorialInProgress().Value());
}

TEST_F(TutorialTest, ASkippableTutorialGivesWay) {
    const auto skippable = Config("skippable", R"("type": "Skippable")"),
               next = Config("next", R"("type": "Default")", "Bubble");
    Request(skippable);
    Settle();
    const auto mask = Request(next).Result().Popup;
    Settle();
    SaveScreenshot("tutorial_bubble");
    // Being pushed aside uses the skippable tutorial up: it is not offered again.
    EXPECT_FALSE(Tutorials().GetTutorialAvailable(skippable));
    EXPECT_TRUE(Tutorials().IsCurrent(next) && IsSeen(mask));
    EXPECT_EQ(mask->GetComponentsInChildren<CommonTutorialUiElement>().size(), 1u);
}

TEST_F(TutorialTest, ARequestThatWaitsForPopupsKeepsItsTurnUntilCancelled) {
    const auto patient = Config("patient", R"("shouldAwaitPopupsClose": true)"), later = Config("later");
    Screens().BlockUi();
    const Task cancelled = Request(patient), queued = Request(later);
    // The later config does not ask to wait for popups, but it stands behind one that does.
    EXPECT_FALSE(cancelled.IsDone() || queued.IsDone());
    Tutorials().CancelTutorial(patient);
    EXPECT_TRUE(cancelled.IsCancelled());
    Screens().UnBlockUi();
    EXPECT_TRUE(Tutorials().IsCurrent(later));

    Screens().ShowPopup<FirstPopup>();
    // The earlier cancellation did not use this config up, so it can queue again. It now has to
    // outlast both the running tutorial and the open popup, and starts within the call that hides
    // the popup.
    Request(patient);
    Tutorials().CompleteTutorial(later);
    Settle();
    EXPECT_FALSE(Tutorials().IsCurrent(patient));
    Screens().HidePopup<FirstPopup>();
    EXPECT_TRUE(Tutorials().IsCurrent(patient));
}

TEST_F(TutorialTest, EventsAreSentOnceAndCompletionIsSaved) {
    const auto& analytics = Provide<EventAnalyticsService, FakeEventAnalytics>();
    const auto config = Config("once", R"("analyticsKey": "intro")");
    Request(config);
    Tutorials().CancelTutorial(config);
    Settle();
    Request(config);
    // With false the completion is reported but the tutorial stays current. The second call ends
    // it without sending the event again.
    Tutorials().CompleteTutorial(config, false);
    EXPECT_TRUE(Tutorials().IsCurrent(config));
    Tutorials().CompleteTutorial(config);
    EXPECT_THAT(analytics.events, testing::Contains("tutorial_start key='intro'").Times(1));
    EXPECT_THAT(analytics.events, testing::Contains("tutorial_complete key='intro'").Times(1));

    Restart();
    // The config is loaded afresh after the restart, so the refusal can come only from what was
    // saved under its key.
    EXPECT_FALSE(Tutorials().TryShowTutorial(Load<CommonTutorialConfig>("Test/once")));
}

} // namespace
} // namespace framework
