/*
 * Plays presses, drags and wheel turns on a small interface and checks which object hears them and
 * which canvas a touch lands on. The fixture lays a button and a toggle on a large panel and puts
 * a PressLog beside the button, so that handler calls and clicks end up in one string in the order
 * they came. Reading that string through Heard empties it, so an expectation covers only what
 * happened since the last reading. Where no handler matters, HitAt gives the name of the object in
 * front.
 */
#include "ui_test.h"

namespace engine {
namespace {

class PressLog : public Component, public IPointerHandler {
public:
    void OnPointerDown(const PointerPtr& pointer) override {
        heard += "down ";
        // Kept past the call: the event system goes on writing to the same pointer, so a test can
        // read later where the release came.
        held = pointer;
    }
    void OnPointerUp(const PointerPtr&) override { heard += "up "; }

    std::string heard;
    PointerPtr held;
};

class DragLog : public Component, public IDragHandler, public IScrollHandler {
public:
    void OnInitializePotentialDrag(const PointerPtr&) override { heard += "press "; }
    void OnBeginDrag(const PointerPtr&) override { heard += "begin "; }
    void OnDrag(const PointerPtr&) override { heard += "drag "; }
    void OnEndDrag(const PointerPtr&) override { heard += "end "; }
    void OnScroll(Vector2) override { heard += "wheel "; }

    std::string heard;
};

class EventSystemTest : public UiTest {
protected:
    EventSystemTest() {
        // The button stands from -100 to 100, but Face is touched from -150 to 50: the negative
        // padding widens the left edge by 50, the positive one draws the right edge in by 50.
        Show(R"("Panel": {"RectTransform": 800, "CanvasGroup": {}, "Image": {"raycastTarget": true}, "children": {
            "Button": {"RectTransform": 200, "Button": {}, "children": {
                "Face": {"Image": {"raycastTarget": true, "raycastPadding": [-50, 0, 50, 0]}},
                "Text": {"Label": {"text": "Go"}}}},
            "Toggle": {"RectTransform": 100, "position": [0, 300], "Image": {"raycastTarget": true},
                       "Toggle": {"checkmark": "@./Tick"}, "children": {"Tick": {"Image": {}}}}}})");
        _button = Get<Button>("Panel/Button");
        _log = _button->GetSceneObject().AddComponent<PressLog>();
        _button->OnClick.Add([this] { _log->heard += "click "; });
    }

    std::string Heard() const { return std::exchange(_log->heard, ""); }

    Ref<Button> _button;
    Ref<PressLog> _log;
};

TEST_F(EventSystemTest, AClickNeedsThePressAndTheReleaseOnOneControl) {
    Tap(Point(0, 0));
    EXPECT_EQ(Heard(), "down up click ");
    EXPECT_TRUE(EventSystem::IsPointerOverUi());

    // 500 lies outside the panel, which ends at 400. The button still hears the release of a press
    // it took, but gets no click.
    Drag({Point(0, 0), Point(500, 0)});
    EXPECT_EQ(Heard(), "down up ");
    EXPECT_EQ(_log->held->position, Point(500, 0));
    EXPECT_FALSE(EventSystem::IsPointerOverUi());

    Drag({Point(300, 0), Point(0, 0)});
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(HitAt(-140, 0), "Face");
    EXPECT_EQ(HitAt(60, 0), "Panel");
}

TEST_F(EventSystemTest, WhatHappensDuringAPressCanSpoilTheClick) {
    const Ref<EventSystem> system = EventSystem::Current();
    const Ref<CanvasGroup> group = Get<CanvasGroup>("Panel");
    const std::pair<std::string_view, std::function<void(bool)>> switches[] = {
        {"button", [&](bool isOn) { _button->SetInteractable(isOn); }},
        {"locked group", [&](bool isOn) { group->SetInteractable(isOn); }},
        {"untouchable group", [&](bool isOn) { group->SetBlocksRaycasts(isOn); }},
        {"event system", [&](bool isOn) { system->SetEnabled(isOn); }},
        {"focus", [&](bool isOn) { App().SetFocus(isOn); }},
    };
    // Each switch goes off between press and release and on again afterwards, so that the next one
    // starts with a button that can be pressed. The release is heard in all five cases; only the
    // click is lost.
    for (const auto& [name, set] : switches) {
        Press(Point(0, 0));
        set(false);
        Release();
        EXPECT_EQ(Heard(), "down up ") << name;
        set(true);
    }

    // Alpha alone keeps no touches out: an invisible group is still clicked.
    group->SetAlpha(0);
    Tap(Point(0, 0));
    EXPECT_EQ(Heard(), "down up click ");
}

TEST_F(EventSystemTest, ADragAboveTakesThePressFromAButton) {
    const Ref<DragLog> panel = Get("Panel")->GetSceneObject().AddComponent<DragLog>();
    // A move of 6 stays a click, though the panel logs its first press here. The second gesture
    // goes far enough to begin a drag, which costs the button its click.
    Drag({Point(0, 0), Point(6, 0)});
    EXPECT_EQ(Heard(), "down up click ");

    Drag({Point(0, 0), Point(0, 40), Point(0, 60)});
    Service<Input>().Scroll({0, 1});
    Step();
    EXPECT_EQ(Heard(), "down up ");
    EXPECT_EQ(panel->heard, "press press begin drag drag end wheel ");
}

TEST_F(EventSystemTest, AButtonMayBeDestroyedByItsOwnPress) {
    // The button goes while its press is still being dealt with, so the rest of the Tap, release
    // included, has to do without it.
    EventSystem::Current()->OnPressed.Add([&](const Ref<SceneObject>&) { _button->GetSceneObject().DestroyNow(); });
    Tap(Point(0, 0));
    EXPECT_EQ(HitAt(0, 0), "Panel");
}

TEST_F(EventSystemTest, AToggleAnnouncesRealChangesOnly) {
    std::vector<bool> changes;
    Get<Toggle>("Panel/Toggle")->OnValueChanged.Add([&](bool isOn) { changes.push_back(isOn); });
    EXPECT_FALSE(Get("Panel/Toggle/Tick")->IsActiveAndEnabled());
    Tap(Point(0, 300));
    EXPECT_TRUE(Get("Panel/Toggle/Tick")->IsActiveAndEnabled());
    // The first tap has turned it on already, so this announces nothing; the second tap turns it
    // off.
    Get<Toggle>("Panel/Toggle")->SetOn(true);
    Tap(Point(0, 300));
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

TEST_F(UiTest, OfCanvasesThatSortAlikeTheLaterInTheSceneIsTouched) {
    // Nested under roots, a canvas's components before its children, and enabled in another order than they stand.
    const Ref<SceneObject> first = Spawn(R"({"Canvas": {}, "children": {
        "Cover": {"RectTransform": 400, "Image": {"raycastTarget": true}},
        "Inner": {"children": {"Nested": {"Canvas": {"overrideSorting": true}, "children": {
            "Deep": {"RectTransform": 400, "Image": {"raycastTarget": true}}}}}}}})");
    const Ref<SceneObject> second =
        Spawn(R"({"Canvas": {}, "children": {"Top": {"RectTransform": 400, "Image": {"raycastTarget": true}}}})");
    Step();
    EXPECT_EQ(HitAt(0, 0), "Top");

    second->SetActive(false);
    Step();
    EXPECT_EQ(HitAt(0, 0), "Deep");
    // Enabled again, the first canvas is now the later one to be enabled, and still the earlier in the scene.
    first->SetActive(false);
    second->SetActive(true);
    first->SetActive(true);
    Step();
    EXPECT_EQ(HitAt(0, 0), "Top");
    // From here on no Step comes between a change and HitAt: touches must follow the change at
    // once.
    second->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitAt(0, 0), "Deep");
    first->Find("Inner/Nested")->SetActive(false);
    EXPECT_EQ(HitAt(0, 0), "Cover");
    first->DestroyNow();
    EXPECT_EQ(HitAt(0, 0), "");
}

} // namespace
} // namespace engine
