/*
 * Drives the toast manager through its public calls and checks the result on the popups: the text
 * shown, whether the screen below still takes touches, and whether the popup is open. Settle, Run
 * and RunUntil advance the frames, so what a test reads depends on how much time it has let pass.
 * The network test also changes the reachability that the test device reports.
 */
#include "framework/ui/toasts/toast_manager.h"
#include "framework/ui/toasts/toast_popups.h"
#include "sample_screens.h"

namespace framework {
namespace {

using ToastsTest = SampleScreensTest;

TEST_F(ToastsTest, TextsRunOneAtATimeAndLetTouchesThrough) {
    const auto home = Screens().ShowScreen<HomeScreen>();
    const auto popup = Screens().GetScreen<ToastPopup>();
    const auto text = [&] {
        const Ref<Label> label = popup->GetComponentInChildren<Label>();
        return label ? label->Text() : "";
    };
    // Four requests give two toasts, because a repeat of one already showing or waiting adds
    // nothing. That is why two waits of 1.7 seconds are enough to empty the popup.
    for (int i = 0; i < 2; ++i) {
        ToastManager::Instance()->ShowNoVideo();
        ToastManager::Instance()->ShowNoMainCurrency();
    }
    Settle();
    SaveScreenshot("toast");
    EXPECT_EQ(text(), "No video right now");
    EXPECT_TRUE(Reaches(home));
    EXPECT_EQ(Nesting(), 0);

    Run(1.7f);
    EXPECT_EQ(text(), "Not enough coins");
    Run(1.7f);
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(popup->IsActive());
}

TEST_F(ToastsTest, ATapWhileThePopupIsClosingStillShowsItsToast) {
    // The 0.3 second fade keeps the popup in its hiding state for several frames, which gives the
    // second tap a moment to land in.
    AddContent("UI/Screens/ToastPopup.prefab", R"({"extends": "UI/Screens/Visual", "CanvasGroup": {},
        "Canvas": {"receivesPointers": false}, "DynamicUiElementsSequence": {},
        "DynamicUiElement": {"animationsSettings": [{"class": "FadeUiTweenSettings", "duration": 0.3}]},
        "ToastPopup": {"elementsRoot": "@", "uiElementPrefab": "UI/Toasts/Toast", "showHideAnimation": "@"}})");
    const auto home = Screens().ShowScreen<HomeScreen>();
    const auto popup = Screens().GetScreen<ToastPopup>();
    ButtonOf(home, "Safe/Go").OnClick.Add([] { ToastManager::Instance()->ShowNoVideo(); });
    Settle();
    TapOn(home, "Safe/Go");
    // If the hiding state is missed, the second tap would prove nothing about it, so the test
    // stops here.
    ASSERT_TRUE(RunUntil([&] { return popup->IsHiding(); }, 5));

    TapOn(home, "Safe/Go");
    Settle();
    EXPECT_TRUE(IsSeen(popup));
    EXPECT_TRUE(popup->GetComponentInChildren<Label>());
}

TEST_F(ToastsTest, TryingAgainClosesTheNoticeOnlyOnceTheNetworkIsBack) {
    TestDevice().reachability = NetworkReachability::NotReachable;
    Screens().ShowScreen<HomeScreen>();
    ToastManager::Instance()->ShowNoNetwork();
    const auto popup = Screens().GetScreen<ToastNotificationPopup>();
    Settle();
    SaveScreenshot("no_network");
    TapOn(popup, "Frame/Body/Button");
    EXPECT_TRUE(Screens().IsOpen(popup));

    TestDevice().reachability = NetworkReachability::ViaLocalAreaNetwork;
    Run(1.2f);
    TapOn(popup, "Frame/Body/Button");
    EXPECT_FALSE(Screens().IsOpen(popup));
}

TEST_F(ScreensTest, TheShippedNoNetworkPopupClosesByItsButton) {
    const auto popup = Screens().ShowPopup<CommonNoNetworkPopup>();
    Settle();
    TapOn(popup, "Frame/Body/Button");
    EXPECT_FALSE(Screens().IsOpen(popup));
}

} // namespace
} // namespace framework
