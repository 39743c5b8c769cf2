/*
 * Checks the advertisement manager from request to report: videos, interstitials and banners, the
 * input and sound they hold back, and the events they send. Apart from the first test, which uses
 * the shipped adapter, the ad tests configure a fake network, set what it has ready, ask for an ad
 * and close it by hand. Answers, toasts and events are then compared, so both a missing and a
 * doubled report fail.
 */
#include "framework/services/ads/advertisement_manager.h"
#include "framework/services/ads/retry_timer.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/ui/widgets/screen_fitting.h"
#include "services_test.h"
#include "support/fake_advertisement.h"

namespace framework {
namespace {

using testing::StartsWith;

// Some tests call this for its effect alone: fetching the instance is what starts the manager.
Ref<AdvertisementManager> Ads() {
    return AdvertisementManager::Instance();
}

TEST_F(ServicesTest, TheShippedAdapterStartsAFrameLaterAndNeverHasAVideo) {
    const Task loading = Ads()->LoadingAwait();
    EXPECT_FALSE(loading.IsDone());
    Step(2);
    EXPECT_TRUE(loading.IsDone());

    EXPECT_FALSE(Ads()->CanSpendValue(1));
    // With no video to show, the answer is an immediate false, and input must not stay blocked.
    Ads()->TrySpendValue(Answer(), 1);
    EXPECT_THAT(_answers, ElementsAre(false));
    EXPECT_FALSE(IsInputBlocked());
}

class AdsTest : public ServicesTest {
protected:
    // The config has to be in place before Ads() first starts the manager. The two steps let the
    // adapter finish starting, which takes place a frame later.
    AdsTest() {
        UseConfig(
            "Advertisement",
            R"({"class": "AdvertisementManagerConfig", "platformSettings": {"class": "FakeAdvertisementSettings"}})");
        Ads();
        Step(2);
    }

    // Works only where the config selects the fake platform, as the constructor above does.
    static FakeAdvertisement& Network() { return *Ads()->CurrentAdvertisement().As<FakeAdvertisement>(); }
};

TEST_F(AdsTest, AWatchedVideoBlocksInputUntilItEndsAndIsReported) {
    *CommonStatisticsManagerData::LastLevelAnalyticsInfo = {3, "dock", 7, "easy", 1, false, "normal", "classic"};
    Network().hasVideo = true;
    Ads()->SetNextVideoPlacement("Free_Coins");
    Ads()->ShowVideo(Answer());
    EXPECT_TRUE(IsInputBlocked());
    EXPECT_THAT(_answers, IsEmpty());
    // The placement set in advance serves one video and is then emptied. The reports give it in
    // lower case.
    EXPECT_EQ(Ads()->NextVideoPlacement(), "");

    Network().CloseAd(true);
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_THAT(_answers, ElementsAre(true));
    // This part is common to the three events; the level fields set at the top appear in the last
    // one alone.
    const std::string ad = " ad_type='rewarded' placement='free_coins' result=";
    EXPECT_THAT(Events(), ElementsAre("video_ads_available" + ad + "'success' connection=true",
                                      "video_ads_started" + ad + "'start' connection=true",
                                      "video_ads_watch" + ad +
                                          "'watched' connection=true level_number=3 level_name='dock' level_count=7 "
                                          "level_diff='easy' level_loop=1 level_random=false level_type='normal' "
                                          "game_mode='classic'"));
}

TEST_F(AdsTest, OnlyAVideoWatchedToItsEndRewards) {
    int rewards = 0;
    Ads()->OnRewardAdWatched.Add([&] { ++rewards; });
    Network().hasVideo = true;

    Ads()->ShowVideo(Answer(), "p");
    Network().CloseAd(false);
    EXPECT_THAT(Events().back(), HasSubstr("result='canceled'"));
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_EQ(rewards, 0);

    // A click changes the reported result from 'watched' to 'clicked', but the video still counts
    // as watched to its end and rewards.
    Network().wasClicked = true;
    Ads()->ShowVideo(Answer(), "p");
    Network().CloseAd(true);
    EXPECT_THAT(Events().back(), HasSubstr("result='clicked'"));
    EXPECT_THAT(_answers, ElementsAre(false, true));
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, SoundPausesForAVideo) {
    const auto source = SfxAudioSystem::Instance()->Play(Load<AudioSystemUnit>("Audio/MenuMusic"));
    Network().hasVideo = true;
    Ads()->ShowVideo({}, "p");
    EXPECT_FALSE(source->IsPlaying());
    // Closing brings the sound back even though the video was not watched to its end.
    Network().CloseAd(false);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AdsTest, ARunOfUnavailableVideosIsToldEachTimeButReportedOnce) {
    Ads()->ShowVideo(Answer(), "p");
    // The second refusal has another cause and so another toast, but belongs to the same run and
    // sends no event.
    SetOnline(false);
    Ads()->ShowVideo(Answer(), "p");
    EXPECT_THAT(_answers, ElementsAre(false, false));
    EXPECT_THAT(Toasts(), ElementsAre("no video", "no network"));
    EXPECT_THAT(Events(), ElementsAre(HasSubstr("result='not_available' connection=true")));
    EXPECT_FALSE(IsInputBlocked());

    // A video that does show ends the run, so the next refusal is reported again, now without a
    // connection.
    Network().hasVideo = true;
    Ads()->ShowVideo({}, "p");
    Network().CloseAd(true);
    Network().hasVideo = false;
    Ads()->ShowVideo({}, "p");
    EXPECT_THAT(Events().back(), HasSubstr("result='not_available' connection=false"));
}

TEST_F(AdsTest, KeepsLoadingEveryFiveSecondsWhileNoVideoIsReady) {
    // Clears loads made during the start. Tries then fall at about 5 and 10 seconds, and the one
    // due at 15 is not made because a video is ready.
    Network().videoLoadCount = 0;
    Run(11);
    EXPECT_EQ(Network().videoLoadCount, 2);
    Network().hasVideo = true;
    Run(6);
    EXPECT_EQ(Network().videoLoadCount, 2);
}

TEST_F(ServicesTest, ARetryTimerRunsAgainWhenItsActionRestartsItAndNotOnceStopped) {
    int runs = 0;
    Owned<RetryTimer> timer;
    // The action restarts the timer that owns it, so the variable is declared first and captured
    // by reference.
    timer = MakeOwned<RetryTimer>(Action([&] {
        if (++runs < 3)
            timer->Start(1);
    }));
    timer->Start(1);
    Run(0.5f);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(runs, 0);
    // Reaches 3.5 seconds in all: the action runs at about 1, 2 and 3 seconds, and the third run
    // does not start the timer again.
    Run(3);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(timer->IsRunning());

    timer->Start(1);
    // A second Start replaces the first: at 1.5 seconds nothing has run, though the first delay
    // was 1 second.
    timer->Start(2);
    Run(1.5f);
    EXPECT_EQ(runs, 3);
    timer->Stop();
    Run(2);
    EXPECT_EQ(runs, 3);
}

TEST_F(AdsTest, InterstitialsWaitForLevelsAndKeepTheirDistance) {
    // Asks for an interstitial, closes it if it appears and returns whether it did. The answer
    // must equal that result, even though the ad is closed with false; exchange empties the list
    // for the next call.
    const auto shows = [&] {
        Ads()->ShowInterstitial("win", Answer());
        const bool isShown = Network().IsShowingAd();
        EXPECT_EQ(IsInputBlocked(), isShown);
        if (isShown)
            Network().CloseAd(false);
        EXPECT_THAT(std::exchange(_answers, {}), ElementsAre(isShown));
        EXPECT_FALSE(IsInputBlocked());
        return isShown;
    };
    Network().hasInterstitial = true;
    *CommonStatisticsManagerData::CompletedBonusLevelsCount = 1;
    EXPECT_FALSE(shows());
    EXPECT_THAT(Events(), IsEmpty());

    *CommonStatisticsManagerData::CompletedBonusLevelsCount = 2;
    EXPECT_TRUE(shows());
    // The next ad is refused 29 seconds after the last one. At 31 the distance is enough, so the
    // refusals that follow come from the missing ad and the disabled state, and the last call
    // succeeds once both are lifted.
    Run(29);
    EXPECT_FALSE(shows());
    Run(2);
    Network().hasInterstitial = false;
    EXPECT_FALSE(shows());
    Network().hasInterstitial = true;
    Ads()->SetIsAdsDisabled(true);
    EXPECT_FALSE(shows());
    Ads()->SetIsAdsDisabled(false);
    EXPECT_TRUE(shows());
}

TEST_F(AdsTest, TheBannerIsRetriedUntilItShowsAndGoesWhenAdsAreDisabled) {
    Ads()->ShowBanner("menu");
    Network().hasBanner = true;
    EXPECT_FALSE(Network().isBannerShown);
    // The first try found no banner; the retry comes within these 5.5 seconds without another
    // call.
    Run(5.5f);
    EXPECT_TRUE(Network().isBannerShown);
    // A banner 96 high at the bottom lifts the lower edge to 96 and leaves 960 - 96 = 864 of
    // height.
    EXPECT_EQ(Ads()->CurrentBannerInfo().ResizeRect({0, 0, 540, 960}, -1), (Rect{0, 96, 540, 864}));
    EXPECT_EQ(Service<BannerArea>().below, 96);

    Ads()->SetIsAdsDisabled(true);
    Ads()->ShowBanner("menu");
    EXPECT_FALSE(Network().isBannerShown);
    EXPECT_EQ(Service<BannerArea>().height, 0);
}

TEST_F(AdsTest, AHiddenBannerIsNoLongerRetried) {
    Ads()->ShowBanner("menu");
    Ads()->HideBanner();
    Network().hasBanner = true;
    // Longer than the 5.5 seconds in which the test above sees its retry.
    Run(6);
    EXPECT_FALSE(Network().isBannerShown);
}

TEST(BannerShowInfoTest, ABannerAtTheTopLeavesTheLowerEdgeOnTheScreen) {
    const BannerShowInfo banner{true, CommonBannerHeightLocation::Top, 100};
    // The y axis points up, so a banner at the top takes its 100 from the height and leaves y at
    // 0.
    EXPECT_EQ(banner.ResizeRect({0, 0, 540, 960}, -1), (Rect{0, 0, 540, 860}));
}

TEST_F(AdsTest, AnAdCutShortIsReportedOnceAtTheNextStart) {
    Network().hasVideo = true;
    Ads()->ShowVideo({}, "lives");
    // Restarts while the video is still open, so no close is ever reported for it. The next start
    // reports it as canceled, and the start after that finds nothing left to report.
    Restart();
    Ads();
    EXPECT_THAT(Events(),
                ElementsAre(StartsWith("video_ads_watch ad_type='rewarded' placement='lives' result='canceled'")));
    Restart();
    Ads();
    EXPECT_THAT(Events(), IsEmpty());
}

} // namespace
} // namespace framework
