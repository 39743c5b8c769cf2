/*
 * Boots the whole game and checks what each phase lets through: the splash, then the title with
 * its progress, then the main scene. The tests move time by hand: StartBoot() begins the boot,
 * Run() and RunUntil() bring it to a phase, and FinishBoot() takes it to the end. Fakes and
 * replacement content go in before StartBoot(), so that the boot meets them. Objects are looked up
 * anew in each phase, because the splash and the title are gone once the boot is over.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "framework/save/tolmira_save.h"
#include "framework/shell/loading/game_manager.h"
#include "framework/shell/loading/loading_game_entry_point.h"
#include "support/fake_analytics.h"
#include "support/fake_consent.h"
#include "support/fake_store.h"
#include "support/game_test.h"

namespace framework {
namespace {

class BootTest : public GameTest {
protected:
    template <class T>
    static Ref<T> Find() {
        // Gives null when no T exists, so a test can also ask whether an object is still there.
        // Dereference the result only in a phase where the object must exist.
        const auto found = Service<Scenes>().FindComponents<T>();
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(BootTest, ReachesTheMainSceneOnAFreshFolderAndOnASecondStart) {
    StartBoot();
    std::vector<float> progress;
    Find<LoadingGameEntryPoint>()->OnGameLoading.Add([&](float value) { progress.push_back(value); });
    Run(0.25f);
    EXPECT_TRUE(Find<CommonGameSplashScreen>()->IsActive());
    SaveScreenshot("splash");
    // The title follows the splash, and stays a moment while the steps behind it report.
    ASSERT_TRUE(RunUntil([] { return !Find<CommonGameSplashScreen>()->IsActive(); }));
    Run(0.1f);
    ASSERT_TRUE(Find<CommonGameLoadingScreen>());
    EXPECT_GT(Find<CommonGameLoadingScreen>()->CurrentProgress(), 0);
    SaveScreenshot("loading");
    App().Resize({720, 960});
    const auto picture = Find<CommonGameLoadingScreen>()->GetComponentInChildren<Image>();
    EXPECT_NEAR(picture->GetRectTransform().Size().x, 1440, 1);

    ASSERT_TRUE(FinishBoot(1.5f));
    // Equal neighbours pass, so the progress may pause but must not go back.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_NEAR(progress.back(), 1, 1e-4f);
    EXPECT_FALSE(Find<CommonGameSplashScreen>() || Find<CommonGameLoadingScreen>());
    EXPECT_TRUE(EventSystem::Current());
    EXPECT_TRUE(AudioListener::IsSoundHeard());
    EXPECT_TRUE(TolmiraSave::Instance()->IsMigrationLaunch());

    ASSERT_TRUE(Reboot());
    EXPECT_FALSE(TolmiraSave::Instance()->IsMigrationLaunch());
}

TEST_F(BootTest, WaitsForConsentAndStartsNeitherAnalyticsNorTheStoreBeforeIt) {
    auto& consent = Provide<Consent, FakeConsent>();
    auto& online = Provide<OnlineServices, FakeOnlineServices>();
    auto& analytics = Provide<EventAnalyticsService, FakeEventAnalytics>();
    auto& store = Provide<Store, FakeStore>();
    StartBoot();
    Run(4);
    EXPECT_FALSE(LoadingGameEntryPoint::Instance()->IsFinished());
    // The environment is already set while consent is pending; only analytics and the store are
    // held back.
    EXPECT_THAT(online.environments, testing::ElementsAre("production"));
    EXPECT_THAT(analytics.startKeys, testing::IsEmpty());
    EXPECT_EQ(store.initializeCount, 0);

    consent.confirm();
    EXPECT_TRUE(FinishBoot(0.5f)) << "the store, which never answers here, is not waited for";
    // One entry means that analytics was started once, and only after the confirmation.
    EXPECT_THAT(analytics.startKeys, testing::ElementsAre(""));
    EXPECT_EQ(store.initializeCount, 1);
}

TEST_F(BootTest, InputIsOffDuringTheMainStepsAndOneThatFailsDoesNotHoldThemUp) {
    AddContent("Configs/Startup/MainSteps.asset", R"({ "class": "GameInitializeSettings", "initializeEntities": [
        { "class": "AssetGameInitializeEntity", "asset": "Art/Title/logo" },
        { "class": "DummyGameInitializeEntity", "dummyDelay": 300 } ] })");
    ExpectError("logo is not a template");
    StartBoot();
    bool isSceneLoaded = false;
    Find<LoadingGameEntryPoint>()->OnSceneLoaded.Add([&] { isSceneLoaded = true; });
    // Stops as soon as the scene is loaded, while the 300 ms dummy step is still running. That is
    // the window in which no event system may be current.
    ASSERT_TRUE(RunUntil([&] { return isSceneLoaded; }));
    EXPECT_FALSE(EventSystem::Current());
    EXPECT_TRUE(FinishBoot(0.5f));
    EXPECT_TRUE(EventSystem::Current());
}

} // namespace
} // namespace framework
