/*
 * Buys from the offer popup and checks when it may open, then compares the examples' configs with
 * the game's. SetUp boots the example scene, opens the offers' example from the hub and keeps the
 * screen and its popup for the tests. Purchases are judged by the main balance and by whether the
 * popup closes. The waiting time is tested by setting the clock, not by running through it. The
 * configs test needs no booted scene and works on loaded prefabs.
 */
#include "app/composition.h"
#include "engine/platform/clock.h"
#include "engine/ui/controls.h"
#include "examples/offers/offer_example_screen.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/shell/loading/game_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "support/game_test.h"

namespace examples {
namespace {

/// The example scene with the offers' example open.
class OfferExampleTest : public GameTest {
protected:
    // A failed assertion here keeps the test body from running, so the tests can use both
    // references without checking them. The popup is fetched while it is still closed.
    void SetUp() override {
        app::StartExamples();
        ASSERT_TRUE(FinishBoot());
        Run(0.5f);
        Tap(ScreensManager::Instance()->GetCurrentScreen<CanvasVisualBase>(), "Safe/Grid/Offers");
        _example = ScreensManager::Instance()->GetCurrentScreen<OfferExampleScreen>();
        ASSERT_TRUE(_example);
        _popup = ScreensManager::Instance()->GetScreen<CommonOfferPopup>();
    }

    void Tap(const Ref<CanvasVisualBase>& visual, std::string_view path) {
        const Ref<SceneObject> object = visual->GetSceneObject().Find(path);
        ASSERT_TRUE(object) << path;
        TapOn(*object);
        Run(0.5f);
    }
    // Read from the label each time, so it gives what the player sees at that moment.
    std::string Status() const {
        return _example->GetSceneObject().Find("Safe/Body/Panel/Status")->GetComponent<Label>()->Text();
    }
    static double Coins() { return MainMoneyHandler::Instance()->Balance(); }

    Ref<OfferExampleScreen> _example;
    Ref<CommonOfferPopup> _popup;
};

TEST_F(OfferExampleTest, ThePopupClosesOnAPurchaseThatGrantsItsCoinsAndStaysOpenWhenTheStoreRefuses) {
    const double start = Coins();
    Tap(_example, "Safe/Body/Panel/Open");
    ASSERT_TRUE(_popup->IsActive());
    SaveScreenshot("offer_popup");
    Tap(_popup, "Frame/Body/Buy");
    EXPECT_FALSE(_popup->IsActive());
    EXPECT_EQ(Coins(), start + 1000);

    // Makes the store refuse the next purchase. That switches itself off again, so the purchase
    // after it goes through.
    Tap(_example, "Safe/Body/Panel/Refuse/Switch");
    EXPECT_TRUE(_example->GetComponentInChildren<Toggle>()->IsOn());
    Tap(_example, "Safe/Body/Panel/Open");
    Tap(_popup, "Frame/Body/Buy");
    EXPECT_TRUE(_popup->IsActive());
    EXPECT_EQ(Coins(), start + 1000);
    EXPECT_FALSE(_example->GetComponentInChildren<Toggle>()->IsOn()) << "the store refuses only once";

    // Bought from the popup that stayed open after the refusal. With the first purchase that makes
    // 2 x 1000 coins; the refused one added nothing.
    Tap(_popup, "Frame/Body/Buy");
    EXPECT_FALSE(_popup->IsActive());
    EXPECT_EQ(Coins(), start + 2000);
}

TEST_F(OfferExampleTest, TheShowByItselfWaitsFiveMinutesOnTheClockAndTheButtonDoesNot) {
    // Taken before the popup first shows; the clock is later set relative to this moment.
    const DateTime start = Clock::Now();
    EXPECT_EQ(Status(), "It may come by itself now.");
    Tap(_example, "Safe/Body/Panel/ByItself");
    ASSERT_TRUE(_popup->IsActive());
    Tap(_popup, "Frame/Close");
    EXPECT_EQ(Status(), "It may come by itself again in 5 min.");
    SaveScreenshot("offer_example");

    // Minutes since the start, not since the case before. At 4.9 the popup must stay away and at
    // exactly 5 it must come, so the limit is inclusive. Its coming at 5 also shows that the tries
    // at 1 and 4.9 did not start the wait anew.
    const std::vector<std::pair<double, bool>> cases{{1, false}, {4.9, false}, {5, true}};
    for (const auto& [minutes, shows] : cases) {
        Clock::Set(start + TimeSpan::FromMinutes(minutes));
        Tap(_example, "Safe/Body/Panel/ByItself");
        EXPECT_EQ(_popup->IsActive(), shows) << minutes;
    }
    // Closed first, so that the popup being active afterwards can be due to the Open button alone.
    Tap(_popup, "Frame/Close");

    Tap(_example, "Safe/Body/Panel/Open");
    EXPECT_TRUE(_popup->IsActive()) << "the offer's own button opens it at any time";
}

using ExampleConfigsTest = GameTest;

// Goes from the game's configs to the examples' and not back, so the example scene may have more
// configs, but not lack a class that the game has.
TEST_F(ExampleConfigsTest, TheExampleSceneKeepsEveryConfigOfTheGameOrOneOfItsOwnClass) {
    const auto configs = [](const char* path) { return Load<GameManager>(path)->GameConfigs(); };
    const auto examples = configs("Examples/GameManager");
    for (const Ref<Asset>& config : configs("Prefabs/GameManager")) {
        const Asset& game = *config;
        EXPECT_TRUE(std::ranges::any_of(examples, [&](const Ref<Asset>& own) {
            // Bound to references because typeid then gives the class of the object itself. It
            // must be the same class; a derived one does not count.
            const Asset& example = *own;
            return typeid(example) == typeid(game);
        })) << game.ContentPath();
    }
}

} // namespace
} // namespace examples
