/*
 * The tests drive the screens manager through real taps and direct requests, and check what is
 * seen, what blocks input and how deep the popups are nested. GetScreen gives a visual without
 * showing it, ShowScreen and ShowPopup start its appearance, and Settle lets the animations
 * finish, so checks made before Settle look at the state in the middle of a change. Early tests
 * pin down single rules, such as screens changing in turn or the bar's place above its owner. The
 * last one mixes random requests and checks that the interface always comes to rest.
 */
#include <random>

#include "framework/ui/currency/common_universal_screen.h"
#include "framework/ui/currency/currency_animation_controller_base.h"
#include "framework/ui/toasts/toast_manager.h"
#include "sample_screens.h"

namespace framework {
namespace {

using testing::ElementsAre;
using ScreensManagerTest = SampleScreensTest;

TEST_F(ScreensManagerTest, ATapChangesTheScreenOnceTheOldOneHasGone) {
    const auto home = Screens().ShowScreen<HomeScreen>();
    // Fetched before it is shown, so that the test can see it stay inactive while the old screen
    // hides.
    const auto play = Screens().GetScreen<PlayScreen>();
    ButtonOf(home, "Safe/Go").OnClick.Add([] { Screens().ShowScreen<PlayScreen>(); });
    Settle();
    EXPECT_TRUE(IsSeen(home));

    TapOn(home, "Safe/Go");
    EXPECT_TRUE(home->IsHiding());
    EXPECT_FALSE(play->IsActive());
    // The current screen changes only once the old one has finished hiding, not when the request
    // is made.
    EXPECT_EQ(Screens().CurrentScreen().Value(), home);

    Settle();
    EXPECT_FALSE(home->IsActive());
    // A screen that is not shown has the index -1.
    EXPECT_EQ(home->NestingIndex(), -1);
    EXPECT_EQ(Screens().CurrentScreen().Value(), play);
    EXPECT_TRUE(Reaches(play));
}

TEST_F(ScreensManagerTest, RequestsDuringOneHideAreShownInTurnAndTheLastStays) {
    std::vector<std::string> shown;
    const auto home = Screens().ShowScreen<HomeScreen>();
    Settle();
    // Asking for the screen that is already shown counts as a request too: its callback comes
    // first, ahead of the two that follow.
    Screens().ShowScreen<HomeScreen>({}, [&] { shown.push_back("home"); });
    const auto map = Screens().ShowScreen<MapScreen>({}, [&] { shown.push_back("map"); });
    const auto play = Screens().ShowScreen<PlayScreen>({}, [&] { shown.push_back("play"); });
    Settle();

    EXPECT_THAT(shown, ElementsAre("home", "map", "play"));
    EXPECT_FALSE(home->IsActive() || map->IsActive());
    EXPECT_TRUE(IsSeen(play));
    EXPECT_EQ(Screens().CurrentScreen().Value(), play);
}

TEST_F(ScreensManagerTest, PopupsStackAndCloseFromTheTop) {
    const auto home = Screens().ShowScreen<HomeScreen>();
    // The popup is shown below through its prefab, and this instance is the one that has to
    // appear: the manager reuses what it has already made.
    const auto top = Screens().GetScreen<BarPopup>();
    const auto lower = Screens().ShowPopup<FirstPopup>();
    Screens().ShowPopup(Load<PopupBase>("Test/BarPopup"));
    // Taken while two popups are open, so closing the upper one must not complete it.
    const Task closed = Screens().AwaitClosePopups();
    Settle();
    EXPECT_EQ(Nesting(), 2);
    EXPECT_FALSE(Reaches(home));

    TapOn(top, "Frame/Close");
    Settle();
    EXPECT_FALSE(top->IsActive());
    EXPECT_TRUE(IsSeen(lower));
    EXPECT_EQ(Nesting(), 1);
    EXPECT_FALSE(closed.IsDone());

    TapOn(lower, "Frame/Close");
    // Completes in the tap itself, before the closing animation has run.
    EXPECT_TRUE(closed.IsDone());
    Settle();
    EXPECT_EQ(Nesting(), 0);
    EXPECT_TRUE(Reaches(home));
}

TEST_F(ScreensManagerTest, InputStaysBlockedUntilEveryReasonIsGone) {
    const auto home = Screens().ShowScreen<HomeScreen>();
    Settle();
    // The plain block is set twice and never lifted by a call here, yet once the popup has come
    // and gone only the Ad block is left.
    Screens().BlockUi();
    Screens().BlockUi();
    Screens().BlockUi(ScreenBlockType::Ad);
    const auto popup = Screens().ShowPopup<FirstPopup>();
    Settle();
    TapOn(popup, "Frame/Close");
    // The tap on the close button did not get through. ClosePopup below still works, because a
    // block stops input and not calls from code.
    EXPECT_TRUE(Screens().IsOpen(popup));

    popup->ClosePopup();
    Settle();
    EXPECT_EQ(Screens().CurrentBlockType(), ScreenBlockType::Ad);
    EXPECT_FALSE(Reaches(home));
    Screens().UnBlockUi(ScreenBlockType::Ad);
    EXPECT_TRUE(Reaches(home));
}

TEST_F(ScreensManagerTest, AShowAndAHideInterruptEachOther) {
    const auto popup = Screens().ShowPopup<FirstPopup>();
    int hideCount = 0;
    popup->OnHide.Add([&] { ++hideCount; });
    Step(3);
    popup->ClosePopup();
    Step(2);
    ASSERT_TRUE(popup->IsHiding());

    // Showing a popup that is still hiding ends that hide at once, so OnHide is raised inside this
    // call. The nesting index must then be 1 and not 2.
    Screens().ShowPopup<FirstPopup>();
    EXPECT_EQ(hideCount, 1);
    Settle();
    EXPECT_TRUE(IsSeen(popup));
    EXPECT_EQ(Nesting(), 1);
    TapOn(popup, "Frame/Close");
    Settle();
    EXPECT_FALSE(popup->IsActive());

    const auto home = Screens().ShowScreen<HomeScreen>();
    Settle();
    // Hidden and shown again with no frame between, the screen has to end up visible.
    Screens().HideScreen<HomeScreen>();
    Screens().ShowScreen<HomeScreen>();
    Settle();
    EXPECT_TRUE(IsSeen(home));
}

TEST_F(ScreensManagerTest, NestingReturnsToZeroWhateverTheOrder) {
    const auto popup = Screens().ShowPopup<FirstPopup>();
    Screens().ShowScreen<HomeScreen>();
    // Closed while a screen was requested behind it; the index drops within the call, without
    // waiting for the animation.
    popup->ClosePopup();
    EXPECT_EQ(Nesting(), 0);

    // The popup closes itself from its own show callback. Nesting is checked with no frame run, so
    // both have to happen inside this call.
    Screens().ShowPopup<FirstPopup>({}, [&] { popup->ClosePopup(); });
    EXPECT_EQ(Nesting(), 0);
}

TEST_F(ScreensManagerTest, TheBarStandsAboveWhateverListsIt) {
    const auto bar = Screens().GetUniversalScreen<CommonUniversalScreen>();
    // How many sorting steps the bar stands above the visual; 1 means directly on top of it.
    const auto orderAbove = [&](const Ref<CanvasVisualBase>& visual) {
        return bar->ScreenCanvas()->SortingOrder() - visual->ScreenCanvas()->SortingOrder();
    };
    EXPECT_EQ(orderAbove(Screens().ShowScreen<HomeScreen>()), 1);
    bool hasHidden = false;
    // Both HomeScreen and MapScreen list the bar, so it has to stay through the change without a
    // hide in between.
    bar->OnHide.Add([&] { hasHidden = true; });
    Screens().ShowScreen<MapScreen>();
    Settle();
    EXPECT_FALSE(hasHidden);

    Screens().ShowScreen<PlayScreen>();
    // The bar goes as soon as PlayScreen is requested, before the old screen has finished hiding.
    EXPECT_FALSE(bar->IsActive());
    Settle();
    EXPECT_EQ(orderAbove(Screens().ShowPopup<BarPopup>()), 1);
    EXPECT_TRUE(bar->IsActive());
    Screens().HidePopup<BarPopup>();
    EXPECT_FALSE(bar->IsActive());
}

TEST_F(ScreensManagerTest, ACoverBlocksInputUntilItHasGone) {
    std::vector<std::string> calls;
    const auto info = std::make_shared<CommonTransitionPopupShowInfo>();
    // Called once the cover is fully in place, while FullCallback waits until it has gone again.
    // The cover stays up in between until ClosePopup.
    info->ShowCallback = [&] { calls.push_back("covered"); };
    info->FullCallback = [&] { calls.push_back("gone"); };
    const auto cover = Screens().ShowPopup<SampleCover>(info);
    EXPECT_FALSE(cover->IsShowed());
    Settle();
    EXPECT_THAT(calls, ElementsAre("covered"));

    cover->ClosePopup();
    EXPECT_EQ(Screens().CurrentBlockType(), ScreenBlockType::Transition);
    Settle();
    EXPECT_THAT(calls, ElementsAre("covered", "gone"));
    EXPECT_EQ(Screens().CurrentBlockType(), ScreenBlockType::None);
}

TEST_F(ScreensManagerTest, ATapSendsCoinsIntoTheCounterAndTheNextWaitsForTheirLanding) {
    const auto home = Screens().ShowScreen<HomeScreen>();
    const auto bar = Screens().GetUniversalScreen<CommonUniversalScreen>();
    const Ref<SceneObject> flying = bar->GetSceneObject().Find("Flying");
    int landedFlights = 0;
    // Each tap that gets through would send three coins. The flight blocks input, so the second
    // tap is lost and three are in the air, not six.
    ButtonOf(home, "Safe/Go").OnClick.Add([&] {
        bar->PlayCurrencyAnimation("Main", {.OverridenSpawnCount = 3, .ShouldBlockUi = true}, [&] { ++landedFlights; });
    });
    Settle();

    TapOn(home, "Safe/Go");
    TapOn(home, "Safe/Go");
    EXPECT_EQ(flying->ChildCount(), 3);
    ASSERT_TRUE(RunUntil([&] { return landedFlights == 1; }, 5));
    EXPECT_EQ(flying->ChildCount(), 0);
    // Tapping "Other" shows that the block has gone with the landing, without starting another
    // flight.
    EXPECT_TRUE(Reaches(home, "Safe/Other"));
}

TEST_F(ScreensManagerTest, ATapClosesAPopupThatIsStillAppearing) {
    const auto home = Screens().ShowScreen<HomeScreen>();
    const auto popup = Screens().GetScreen<FirstPopup>();
    ButtonOf(home, "Safe/Go").OnClick.Add([&] { Screens().ShowPopup(popup); });
    Settle();
    TapOn(home, "Safe/Go");
    Step(4);
    // Makes sure that the popup is really still fading in; otherwise the tap below would test
    // nothing new.
    ASSERT_LT(popup->GetComponent<CanvasGroup>()->Alpha(), 1);

    TapOn(popup, "Frame/Close");
    Settle();
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(Nesting(), 0);
    EXPECT_TRUE(Reaches(home, "Safe/Other"));
}

TEST_F(ScreensManagerTest, AnUnlistedClassIsAnError) {
    // Has to come before the call that raises the error. The failed show then returns an empty
    // reference.
    ExpectError("Can't find screen CommonNoNetworkPopup");
    EXPECT_FALSE(Screens().HasAsset<CommonNoNetworkPopup>());
    EXPECT_FALSE(Screens().ShowPopup<CommonNoNetworkPopup>());
}

TEST_F(ScreensManagerTest, PreloadingMakesEachVisualOnce) {
    // Made ahead of the preload, which has to reuse it; a second MapScreen would raise the count
    // above 11.
    Screens().GetScreen<MapScreen>();
    Screens().LoadAllScreensAsync();
    Run(12);
    EXPECT_EQ(Screens().MainCanvas()->GetComponentsInChildren<CanvasVisualBase>().size(), 11u);
}

TEST_F(ScreensManagerTest, NoOrderOfRequestsLeavesTheUiStuck) {
    const std::vector<Ref<CanvasVisualBase>> screens{
        Screens().GetScreen<HomeScreen>(), Screens().GetScreen<MapScreen>(), Screens().GetScreen<PlayScreen>()};
    const std::vector<Ref<PopupBase>> popups{Screens().GetScreen<FirstPopup>(), Screens().GetScreen<BarPopup>(),
                                             Screens().GetScreen<SampleCover>()};
    // Seeded anew in each round, so a round depends on its own seed, and the number in the trace
    // is enough to repeat a failure.
    std::mt19937 random;
    // Counts the callbacks that have been handed out and not called yet.
    int waiting = 0;
    std::vector<Task> tasks;
    const auto pick = [&](const auto& list) { return list[random() % list.size()]; };
    const auto hideInfo = [&] { return ScreenBaseHideInfo{.ShouldHideWithAnimation = random() % 3 != 0}; };

    // Some callers answer with a request of their own.
    std::vector<std::function<void()>> requests;
    // Raises the count when the callback is made, not when the request runs, so it may only be
    // given to a request that will answer. One answer in four makes a new request from inside the
    // callback, which is why `requests` is declared before it is filled.
    const auto waiter = [&]() -> Action {
        ++waiting;
        return [&] {
            --waiting;
            if (random() % 4 == 0)
                pick(requests)();
        };
    };
    requests = {
        [&] { Screens().ShowScreen(pick(screens), {}, waiter()); },
        [&] { Screens().HideScreen(pick(screens), hideInfo()); },
        [&] { Screens().HideCurrentScreen(waiter(), hideInfo()); },
        [&] { Screens().ShowPopup(pick(popups)); },
        [&] {
            // A callback is handed over only for a popup that is neither open nor on its way out,
            // so that the show really starts.
            if (const auto popup = pick(popups); !Screens().IsOpen(popup) && !popup->IsHiding())
                Screens().ShowPopup(popup, {}, waiter());
        },
        [&] {
            const auto popup = pick(popups);
            // Listens only to an open popup, since one that is closed has no hide to report and
            // the count would never come down. The listener is added before HidePopup because
            // OnStartHide may be raised inside that call.
            if (Screens().IsOpen(popup))
                (random() % 2 ? popup->OnHide : popup->OnStartHide).Add(waiter());
            Screens().HidePopup(popup, hideInfo());
        },
        [&] { tasks.push_back(Screens().AwaitClosePopups()); },
        [&] { ToastManager::Instance()->ShowNoVideo(); },
        [&] {
            // Covers the odd flights too: no coins at all, and a panel that doesn't exist. Both
            // callbacks passed below are counted, so even those flights have to answer.
            CurrencyAnimationSpawnInfo flight;
            flight.OverridenSpawnCount = pick(std::array{0, 1, 5});
            flight.ShouldBlockUi = random() % 2 == 0;
            flight.ControllerKey = pick(std::array{"", "building_state"});
            const char* type = flight.ControllerKey.empty() ? pick(std::array{"Main", "NoSuchPanel"}) : "Build";
            Screens().GetUniversalScreen<CommonUniversalScreen>()->PlayCurrencyAnimation(type, flight, waiter(),
                                                                                         waiter());
        },
    };

    // Stops at the first seed that fails, which keeps the output to one round.
    for (unsigned seed = 0; seed < 700 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        random.seed(seed);
        for (int i = 0; i < 25; ++i) {
            pick(requests)();
            // Half of the picks run no frame, so several requests often land in the same one.
            Step(pick(std::array{0, 0, 1, 4}));
        }
        RunUntil([&] { return waiting == 0; }, 15);
        Settle();

        // The current screen has to be seen and the other two must not be.
        for (const auto& screen : screens)
            EXPECT_EQ(IsSeen(screen), screen == Screens().CurrentScreen().Value()) << screen->Name();
        for (const auto& popup : popups) {
            EXPECT_EQ(IsSeen(popup), Screens().IsOpen(popup)) << popup->Name();
            popup->ClosePopup();
        }
        // Asked for after the popups were told to close, this task has to complete along with
        // those collected during the round.
        tasks.push_back(Screens().AwaitClosePopups());
        RunUntil([&] { return std::ranges::all_of(tasks, &Task::IsDone); }, 3);
        EXPECT_EQ(Screens().CurrentBlockType(), ScreenBlockType::None);
        EXPECT_EQ(Nesting(), 0);
        tasks.clear();
    }
}

} // namespace
} // namespace framework
