/*
 * Opens the settings popup in a booted game, taps its rows and compares three things: the knobs on
 * screen, the switches in the audio and haptics singletons, and the calls that reach the fake
 * services. A test usually replaces the list of rows first, since the list is content, then boots
 * and calls OpenSettings(), which fills _popup and _rows for TapRow() and Knobs(). Those two
 * fields describe the popup opened last, so OpenSettings() must be called again after a reboot.
 * The last test builds its own list in place and uses no popup.
 */
#include "engine/ui/event_system.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/shell/haptics/taptic_manager.h"
#include "framework/shell/settings/consent_settings.h"
#include "framework/shell/settings/settings_button.h"
#include "framework/ui/screens/screens_manager.h"
#include "support/fake_consent.h"
#include "support/fake_store.h"
#include "support/fake_vibrator.h"
#include "support/game_test.h"

namespace framework {
namespace {

using testing::ElementsAre;

class SettingsTest : public GameTest {
protected:
    // Registered for each start and not provided once, so that the game has a fake vibrator again
    // after Reboot().
    SettingsTest() {
        OnEveryStart([] { Provide<Vibrator, FakeVibrator>(); });
    }

    static ScreensManager& Screens() { return *ScreensManager::Instance(); }

    /// Puts an object over the game, with its widgets shown.
    Ref<SceneObject> ShowOnTop(const std::string& object) {
        const auto canvas = Spawn(R"({ "Canvas": {}, "ScreenComponentCallerBehaviour": { "caller": { "root": "@" } },
                                       "children": { "It": )" +
                                  object + "} }");
        // The widgets are shown through the caller component; the step after it gives them a frame
        // before a test taps them.
        canvas->GetComponent<ScreenComponentCallerBehaviour>()->Caller().Show();
        Step();
        return canvas->Child(0);
    }

    void OpenSettings() {
        // Taps do nothing while a screen blocks input, so wait until the block is lifted.
        RunUntil([] { return Screens().CurrentBlockType() == ScreenBlockType::None; });
        const auto gear = ShowOnTop(R"({ "extends": "UI/Settings/SettingsButton" })");
        TapOn(*gear);
        // The gear lies over the game and is needed for a single tap, so it is switched off before
        // the popup is used.
        gear->SetActive(false);
        Run(1);
        _popup = Screens().MainCanvas()->GetComponentInChildren<CommonSettingsPopup>();
        // A failed assertion leaves only this helper, not the test that called it; _rows then
        // keeps its previous content.
        ASSERT_TRUE(Screens().IsOpen(_popup));
        _rows = _popup->GetComponent<CommonSettingsUiController>()->UIElements();
    }

    void TapRow(int index) {
        // The index is the position in the configured list, and at() throws if the list has no
        // such row. The pause that follows lets the knob move before its position is read.
        TapOn(*_rows.at(index));
        Run(0.3f);
    }

    static std::vector<bool> Switches() {
        // The order is music, sound, vibration. It can be compared with Knobs() only if the
        // configured rows have the same order.
        return {MusicAudioSystem::Instance()->IsAudioEnabled(), SfxAudioSystem::Instance()->IsAudioEnabled(),
                TapticManager::Instance()->CanPlayTaptic()};
    }

    std::vector<bool> Knobs() const {
        std::vector<bool> areOn;
        areOn.reserve(_rows.size());
        for (const auto& row : _rows)
            areOn.push_back(row->GetSceneObject().Find("Switch/Knob")->Offset().x > 0);
        return areOn;
    }

    Ref<CommonSettingsPopup> _popup;
    std::vector<Ref<CommonSettingsUiElement>> _rows;
};

TEST_F(SettingsTest, TouchesSwitchMusicSoundAndVibrationAndARestartKeepsThem) {
    // The shipped list leaves vibration out where the platform has none; a phone's list has it.
    AddContent("Configs/SettingsRows.asset", R"({ "class": "CommonSettingsContainer", "info": { "infos": [
        { "config": { "ext": "MusicCommonSettingsExt" }, "element": "UI/Settings/MusicRow" },
        { "config": { "ext": "SoundCommonSettingsExt" }, "element": "UI/Settings/SoundRow" },
        { "config": { "ext": "TapticCommonSettingsExt" }, "element": "UI/Settings/VibrationRow" } ] } })");
    ASSERT_TRUE(Boot());
    OpenSettings();
    EXPECT_THAT(Knobs(), ElementsAre(true, true, true));
    TapRow(0);
    TapRow(2);
    EXPECT_THAT(Switches(), ElementsAre(false, true, false));
    // What the player sees must agree with what the systems do, not only with the expected values.
    EXPECT_EQ(Knobs(), Switches());
    SaveScreenshot("settings");

    ASSERT_TRUE(Reboot());
    OpenSettings();
    EXPECT_THAT(Knobs(), ElementsAre(false, true, false));

    // A row of a popup that was shown twice must still act once.
    TapOn(*_popup->GetSceneObject().Find("Frame/Close"));
    Run(0.5f);
    OpenSettings();
    // The switches stand at false, true, false. One toggle for each row gives true, false, true,
    // whereas a handler attached twice would toggle back and leave them as they were.
    for (int row = 0; row < 3; ++row)
        TapRow(row);
    ASSERT_TRUE(Reboot());
    EXPECT_THAT(Switches(), ElementsAre(true, false, true));
}

TEST_F(SettingsTest, TheConsentRowsWaitForTheirScreens) {
    AddContent("Configs/SettingsRows.asset", R"({ "class": "CommonSettingsContainer", "info": { "infos": [
        { "config": { "ext": "KorrinGdprCommonSettingsExt" }, "element": "UI/Settings/MusicRow" },
        { "config": { "ext": "KorrinCMPCommonSettingsExt" }, "element": "UI/Settings/MusicRow" } ] } })");
    ASSERT_TRUE(Boot());
    // The fake comes after the boot, because a boot with it would wait for its confirm().
    auto& consent = Provide<Consent, FakeConsent>();
    std::vector<bool> activity;
    KorrinGdprCommonSettingsExt::OnSwitchGdprActivityEvent->Add([&](bool isActive) { activity.push_back(isActive); });
    OpenSettings();

    // Row 1 opens the management screen, which stays open until the test closes it. The tap on row
    // 0 meanwhile must not get through, so no activity is recorded.
    TapRow(1);
    TapRow(0);
    EXPECT_THAT(activity, ElementsAre()) << "input is blocked";
    consent.closeManagementScreen(true);
    // With the first screen closed the same tap works: opening the privacy screen reports true and
    // closing it reports false.
    TapRow(0);
    consent.closePrivacyScreen();
    EXPECT_THAT(activity, ElementsAre(true, false));

    TapRow(1);
    // Closing with false stands for a failure: the network popup appears, and the blocker must be
    // gone or the player could not dismiss it.
    consent.closeManagementScreen(false);
    EXPECT_TRUE(Screens().GetScreen<CommonNoNetworkPopup>()->IsActive());
    EXPECT_FALSE(Screens().GetScreen<UiBlocker>()->IsActive());
}

TEST_F(SettingsTest, TheRestoreRowAsksTheStoreAndStaysOn) {
    AddContent("Configs/SettingsRows.asset", R"({ "class": "CommonSettingsContainer", "info": { "infos": [
        { "config": { "ext": "RestoreCommonSettingsExt" }, "element": "UI/Settings/MusicRow" } ] } })");
    auto& store = Provide<Store, FakeStore>();
    ASSERT_TRUE(Boot());
    store.Open();
    // Cleared so that a value set earlier cannot pass for the request made by the row. It is
    // filled again only if the tap reaches the store.
    store.finishRestoring = {};
    OpenSettings();
    TapRow(0);
    EXPECT_TRUE(store.finishRestoring);
    // This row is an action and not a switch, so its knob must not move on a tap.
    EXPECT_THAT(Knobs(), ElementsAre(true));
}

TEST_F(SettingsTest, AListThatUnfoldsInPlaceBringsItsRowsInOneAfterAnother) {
    AddContent("FadingRow.prefab", R"({ "extends": "UI/Settings/MusicRow", "CanvasGroup": {},
        "CommonSettingsUiElement": { "showHideSequence": "@" },
        "DynamicUiElementsSequence": {},
        "DynamicUiElement": { "animationsSettings": [{ "class": "FadeUiTweenSettings", "duration": 0.1 }] } })");
    ASSERT_TRUE(Boot());
    // Each row fades for 0.1 seconds and the rows start 0.5 seconds apart, so the first is done at
    // about 0.1 and the second runs from about 0.5 to 0.6.
    const auto list = ShowOnTop(R"({
        "CommonSettingsUiController": { "root": "@./Rows", "settingsButton": "@./Gear", "delayBetweenElementsShow": 0.5,
          "container": { "info": { "infos": [ { "config": { "ext": "MusicCommonSettingsExt" }, "element": "FadingRow" },
                                              { "config": { "ext": "SoundCommonSettingsExt" }, "element": "FadingRow" } ] } } },
        "children": { "Rows": {}, "Gear": { "extends": "UI/Kit/IconButton", "SwitchableUiGroupElement": {},
          "CommonSettingsUiButton": { "impl": { "class": "CommonSettingsUiButtonAnimationImpl", "openSwitchable": "@." } } } } })");
    const auto alphas = [&] {
        return std::vector{list->Find("Rows")->Child(0)->GetComponent<CanvasGroup>()->Alpha(),
                           list->Find("Rows")->Child(1)->GetComponent<CanvasGroup>()->Alpha()};
    };
    TapOn(*list->Find("Gear"));
    Run(0.3f);
    // At 0.3 seconds the first row is in and the second has not begun; at 0.8 both are in.
    EXPECT_THAT(alphas(), ElementsAre(1, 0));
    Run(0.5f);
    EXPECT_THAT(alphas(), ElementsAre(1, 1));
    TapOn(*list->Find("Gear"));
    Run(0.3f);
    // Folding does not use the delay between rows: with it, the second row would still be visible
    // after 0.3 seconds.
    EXPECT_THAT(alphas(), ElementsAre(0, 0));
}

} // namespace
} // namespace framework
