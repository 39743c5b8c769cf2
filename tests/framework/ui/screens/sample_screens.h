// Two screens that show the bar and one that does not, two popups and a cover, all made from the shipped bases.
#pragma once

#include "framework/ui/screens/transition_popups.h"
#include "support/screens_test.h"

namespace framework {

class HomeScreen : public ScreenBase {
    BOOST_DESCRIBE_CLASS(HomeScreen, (ScreenBase), (), (), ())
};
// Derives from HomeScreen so that tests can tell a match on the exact class from a match on a base
// class.
class MapScreen : public HomeScreen {
    BOOST_DESCRIBE_CLASS(MapScreen, (HomeScreen), (), (), ())
};
// Left out of the list of visuals with the universal screen, so showing it makes the bar go away.
class PlayScreen : public ScreenBase {
    BOOST_DESCRIBE_CLASS(PlayScreen, (ScreenBase), (), (), ())
};
class FirstPopup : public PopupBase {
    BOOST_DESCRIBE_CLASS(FirstPopup, (PopupBase), (), (), ())
};
class BarPopup : public PopupBase {
    BOOST_DESCRIBE_CLASS(BarPopup, (PopupBase), (), (), ())
};
class SampleCover : public DynamicTransitionPopup {
    BOOST_DESCRIBE_CLASS(SampleCover, (DynamicTransitionPopup), (), (), ())
};

class SampleScreensTest : public ScreensTest {
protected:
    // Each visual is registered under the "Test/" path that the manager's lists then name. The
    // second list picks those that bring the bar with them.
    SampleScreensTest() {
        AddScreen<HomeScreen>();
        AddScreen<MapScreen>();
        AddScreen<PlayScreen>();
        AddPopup<FirstPopup>();
        AddPopup<BarPopup>();
        AddPopup<SampleCover>();
        AddConfig("Configs/Currencies/MainCurrency");
        OverrideManager(R"(
            "universalScreenPrefab": "UI/Screens/CommonUniversalScreen",
            "screensAssets": ["Test/HomeScreen", "Test/MapScreen", "Test/PlayScreen", "Test/FirstPopup",
                              "Test/BarPopup", "Test/SampleCover", "UI/Screens/CommonTutorialMaskPopup",
                              "UI/Screens/ToastPopup", "UI/Screens/ToastNotificationPopup"],
            "screensAssetsWithUniversalScreen": ["Test/HomeScreen", "Test/MapScreen", "Test/BarPopup"])");
    }

    /// Taps a screen's "Safe/Go" or "Safe/Other" button, and tells whether the tap got through to it.
    bool Reaches(const Ref<CanvasVisualBase>& screen, std::string_view path = "Safe/Go") {
        // The listener writes to this local variable, so it has to be cancelled before the method
        // returns.
        bool isClicked = false;
        Subscription listening = ButtonOf(screen, path).OnClick.Add([&] { isClicked = true; });
        TapOn(screen, path);
        listening.Cancel();
        return isClicked;
    }

    // Dereferences what it finds, so the path has to lead to an object with a Button.
    static Button& ButtonOf(const Ref<CanvasVisualBase>& visual, std::string_view path) {
        return *visual->GetSceneObject().Find(path)->GetComponent<Button>();
    }

    static int Nesting() { return Screens().NestingIndex().Value(); }

private:
    // The class name is written into the prefab, so one template serves every screen. Its two
    // buttons stand 300 apart, which lets a test give "Go" an action and use "Other" to probe
    // whether input gets through.
    template <class T>
    void AddScreen() {
        AddVisual<T>(R"({"extends": "UI/Screens/Screen", "ScreenBase": {"class": ")" + TypeName<T>() + R"("},
            "children": {
                "Back": {"Image": {"color": "$sky"}},
                "Safe": {"children": {
                    "Go": {"extends": "UI/Kit/IconButton", "position": [0, -300]},
                    "Other": {"extends": "UI/Kit/IconButton", "position": [300, -300]}}}}})");
    }

    // Adds no children of its own; the "Frame/Close" button that tests tap comes from the extended
    // prefab.
    template <class T>
    void AddPopup() {
        AddVisual<T>(R"({"extends": "UI/Screens/Popup", "PopupBase": {"class": ")" + TypeName<T>() + R"("}})");
    }
};

} // namespace framework
