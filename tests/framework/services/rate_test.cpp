/*
 * Opens the rating popup, answers it with taps, and checks when it may be shown, what is reported
 * and when the store link opens. The fixture puts its own "Rate" configuration in place before any
 * manager is made. Open stores the popup in `_popup`, which the tap helpers search, so it has to
 * come before them. The played time and the rated mark are read and written directly in the save
 * data.
 */
#include "framework/player/player_clocks.h"
#include "framework/services/rate/rate_manager.h"
#include "framework/services/rate/rate_popup.h"
#include "services_test.h"

namespace framework {
namespace {

Ref<RateManager> Rating() {
    return RateManager::Instance();
}

class RateTest : public ServicesTest {
protected:
    RateTest() { UseConfig("Rate", R"({"class": "RateManagerConfig", "androidAppLink": "https://example.org/game"})"); }

    void Open() {
        _popup = ScreensManager::Instance()->ShowPopup<RatePopup>();
        Run(0.5f);
    }
    void TapOn(const Ref<SceneObject>& object) {
        Tap(object->GetComponentInParent<Canvas>()->WorldToScreen(object->Position()));
        Run(0.5f);
    }
    void TapButton(const std::string& name) {
        // The first button of that name wins. With none, the failure is recorded but the test goes
        // on.
        for (const auto& button : _popup->GetComponentsInChildren<Button>())
            if (button->Name() == name)
                return TapOn(&button->GetSceneObject());
        ADD_FAILURE() << "no button " << name << " is showing";
    }
    void TapStar(int number) {
        // Stars count from 1 and the list from 0, so star 5 is element 4. `at` throws for a star
        // that does not exist.
        TapOn(&_popup->GetComponentsInChildren<RateStarUiElement>().at(number - 1)->GetSceneObject());
    }

    Ref<RatePopup> _popup;
};

TEST_F(RateTest, AsksAfterTenMinutesOfPlayAndThenDailyUntilRated) {
    *SessionManagerSaveData::IngameTime = 9 * 60;
    EXPECT_FALSE(Rating()->CanShow());
    *SessionManagerSaveData::IngameTime = 10 * 60;
    EXPECT_TRUE(Rating()->CanShow());

    Rating()->RememberShow();
    Restart(TimeSpan::FromHours(23.9));
    EXPECT_FALSE(Rating()->CanShow());
    // 23.9 and 0.2 hours add up to 24.1, just past the day that has to go by since RememberShow.
    Restart(TimeSpan::FromHours(0.2));
    EXPECT_TRUE(Rating()->CanShow());
    Rating()->RememberRate();
    EXPECT_FALSE(Rating()->CanShow());
}

TEST_F(RateTest, EveryAnswerIsReportedAndOnlyFiveStarsOpenTheStore) {
    Open();
    TapButton("NotRate");
    EXPECT_TRUE(_popup->IsActive());
    TapButton("Close");
    EXPECT_FALSE(*RateManagerSaveData::IsGameRated);

    Open();
    TapStar(4);
    SaveScreenshot("rate");
    TapButton("Rate");
    EXPECT_TRUE(*RateManagerSaveData::IsGameRated);
    // Four stars already count as a rating, yet the link stays closed, even after this direct
    // request.
    Rating()->TryRateApp(false);
    EXPECT_THAT(TestDevice().openedUrls, IsEmpty());

    Open();
    // The save still says the game is rated. The popup's own state starts afresh at each opening.
    EXPECT_FALSE(_popup->IsRated());
    TapStar(5);
    TapButton("Rate");
    EXPECT_FALSE(_popup->IsActive());
    EXPECT_THAT(TestDevice().openedUrls, ElementsAre("https://example.org/game"));
    // Closing without a star is reported as '0', and only the first opening has the reason without
    // "repeat".
    EXPECT_THAT(Events(), ElementsAre("rate_us show_reason='idle_show' rate_result='0'",
                                      "rate_us show_reason='idle_show_repeat' rate_result='4'",
                                      "rate_us show_reason='idle_show_repeat' rate_result='5'"));
}

} // namespace
} // namespace framework
