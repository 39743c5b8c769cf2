/*
 * Checks how interface elements are switched on and off by the state of the game, by the state of
 * the current level and by the choice of a menu panel. Each of the three fixtures spawns its
 * controller from JSON, and the tests then change the state and read which objects are active. The
 * game state lives in one shared manager, so tests set it before showing anything. A first show
 * may need one more frame to settle, while later changes are expected to take effect at once.
 */
#include "framework/levels/levels_fixture.h"
#include "framework/ui/switchables/menu_panels.h"
#include "framework/ui/switchables/state_switchable_controllers.h"

namespace framework {
namespace {

// How far along x an element is moved while it warms up, taken from the element's class so that
// the test follows any change to it.
constexpr float Away = GameStateSwitchableUiElement::WarmUpDistance;

class GameStateSwitchablesTest : public FrameworkTest {
protected:
    static GameStateManager& States() { return *GameStateManager::Instance(); }

    /// A controller over one element for each list of states, named "0", "1", ... at x = 10, 20, ...
    Ref<GameStateSwitchableController> Panel(const std::vector<std::string>& lists) {
        // The lists come with their quotes, ready for JSON, and an empty one gives an element that
        // is active in no state. Two lists produce "0" at x = 10, then a comma and "1" at x = 20.
        std::string children;
        for (size_t i = 0; i < lists.size(); ++i)
            children += fmt::format(
                R"({}"{}": {{"position": [{}, 0], "GameStateSwitchableUiElement": {{"activeStates": [{}]}}}})",
                i ? ", " : "", i, 10 * (i + 1), lists[i]);
        auto controller = SpawnAs<GameStateSwitchableController>(
            R"({"GameStateSwitchableController": {}, "children": {)" + children + "}}");
        controller->Create();
        return controller;
    }

    // The children are named by their index in the list given to Panel, so the index is also the
    // name to look up.
    static Ref<SceneObject> Element(const Ref<GameStateSwitchableController>& panel, int index) {
        return panel->GetSceneObject().Find(std::to_string(index));
    }
};

// An element that the first state switches off stays active for one frame, moved out of sight, and
// only then goes off and returns to its place. An element that the first state leaves on is never
// moved.
TEST_F(GameStateSwitchablesTest, TheFirstStateWarmsUpWhatItSwitchesOffOnce) {
    struct Case {
        std::string states;
        /// A change made during the warm-up frame, if any.
        std::optional<GameState> change;
        bool isWarmedUp, isActiveAfter;
    };
    // The first state is always Menu. An element for "Game" is thus moved from 10 to 10 + Away and
    // switched off a frame later, unless the state becomes Game within that frame, in which case
    // it stays on. An element for "Menu" is not moved, even when a change during that frame
    // switches it off.
    const std::vector<Case> cases = {
        {R"("Menu")", {}, false, true},
        {"", {}, true, false},
        {R"("Game")", {}, true, false},
        {R"("Game")", GameState::Game, true, true},
        {R"("Menu")", GameState::Game, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.states + (c.change ? " changed" : ""));
        // The manager keeps its state between cases and some of them end in Game, so each starts
        // again from Menu.
        States().SetGameState(GameState::Menu);
        const auto panel = Panel({c.states});
        const Ref<SceneObject> element = Element(panel, 0);
        panel->Show();
        EXPECT_TRUE(element->IsActiveSelf());
        EXPECT_FLOAT_EQ(element->Position().x, c.isWarmedUp ? 10 + Away : 10);
        if (c.change)
            States().SetGameState(*c.change);
        Step();
        EXPECT_EQ(element->IsActiveSelf(), c.isActiveAfter);
        // Whatever the outcome, the element must be back at its own x, including when it stays on.
        EXPECT_FLOAT_EQ(element->Position().x, 10);
        panel->Hide();
        // Removed at once, so that no earlier panel reacts to the states of the next case.
        panel->GetSceneObject().DestroyNow();
    }
}

TEST_F(GameStateSwitchablesTest, ElementsFollowTheStateOnlyWhileShown) {
    States().SetGameState(GameState::Menu);
    const auto panel = Panel({R"("Menu", "Shop")", R"("Game")"});
    panel->Show();
    // Ends the warm-up frame; until then the second element would still be active.
    Step();
    const auto actives = [&] {
        return std::pair(Element(panel, 0)->IsActiveSelf(), Element(panel, 1)->IsActiveSelf());
    };
    EXPECT_EQ(actives(), std::pair(true, false));

    // No frame passes between the change and the check, because a shown panel follows the state
    // immediately.
    States().SetGameState(GameState::Game);
    EXPECT_EQ(actives(), std::pair(false, true));
    // A later state is not a first one: nothing moves out of sight again.
    States().SetGameState(GameState::Shop);
    EXPECT_EQ(actives(), std::pair(true, false));
    EXPECT_FLOAT_EQ(Element(panel, 1)->Position().x, 20);

    // Hidden while in Shop, the panel keeps the result for Shop although the state moves on to
    // Game. Showing it again applies the current state at once, with no second warm-up.
    panel->Hide();
    States().SetGameState(GameState::Game);
    EXPECT_EQ(actives(), std::pair(true, false));
    panel->Show();
    EXPECT_EQ(actives(), std::pair(false, true));
}

// An element whose object is inactive from the start stays out of the panel's list, so even its
// own state does not switch it on.
TEST_F(GameStateSwitchablesTest, AnInactiveElementIsNotCollected) {
    const auto panel = SpawnAs<GameStateSwitchableController>(R"({"GameStateSwitchableController": {}, "children": {
        "Off": {"active": false, "GameStateSwitchableUiElement": {"activeStates": ["Menu"]}}}})");
    panel->Create();
    panel->Show();
    EXPECT_TRUE(panel->SwitchableUiElements().empty());
    States().SetGameState(GameState::Menu);
    EXPECT_FALSE(panel->GetSceneObject().Find("Off")->IsActiveSelf());
}

// Two elements make the followed level visible: "Playing" is on while the level is started and
// "Gone" once it is disposed. The level has to exist when the panel is shown, as that is when the
// panel picks it up.
class LevelStateSwitchablesTest : public LevelsTest {
protected:
    Ref<LevelStateSwitchableController> Panel() {
        auto panel = SpawnAs<LevelStateSwitchableController>(R"({"LevelStateSwitchableController": {}, "children": {
            "Playing": {"LevelStateSwitchableUiElement": {"activeStates": ["Started"]}},
            "Gone": {"LevelStateSwitchableUiElement": {"activeStates": ["Disposed"]}}}})");
        panel->Create();
        return panel;
    }

    static bool IsOn(const Ref<LevelStateSwitchableController>& panel, std::string_view name) {
        return panel->GetSceneObject().Find(name)->IsActiveSelf();
    }
};

// Without a level there is no state to apply, so both elements stay as they were spawned, which is
// active.
TEST_F(LevelStateSwitchablesTest, WithNoLevelItWaitsForTheNextShow) {
    const auto panel = Panel();
    panel->Show();
    Step();
    EXPECT_FALSE(panel->FollowedLevel());
    EXPECT_TRUE(IsOn(panel, "Playing"));
    EXPECT_TRUE(IsOn(panel, "Gone"));

    // Starting a level does not reach a panel that was shown without one: "Gone" would be off if
    // it did. The next show finds the level and applies Started.
    Levels().CreateLevel();
    Levels().StartLevel();
    EXPECT_TRUE(IsOn(panel, "Gone"));
    panel->Show();
    Step();
    EXPECT_EQ(panel->FollowedLevel(), Levels().CurrentLevel());
    EXPECT_TRUE(IsOn(panel, "Playing"));
    EXPECT_FALSE(IsOn(panel, "Gone"));
}

TEST_F(LevelStateSwitchablesTest, ADisposedLevelShowsItsLastStateAndIsLetGo) {
    const auto panel = Panel();
    Levels().CreateLevel();
    panel->Show();
    Step();
    EXPECT_FALSE(IsOn(panel, "Playing"));
    Levels().StartLevel();
    EXPECT_TRUE(IsOn(panel, "Playing"));

    // The panel has to apply the Disposed state before it drops the level; in the other order
    // "Gone" would never come on.
    Levels().DestroyCurrentLevel();
    EXPECT_FALSE(IsOn(panel, "Playing"));
    EXPECT_TRUE(IsOn(panel, "Gone"));
    EXPECT_FALSE(panel->FollowedLevel());

    // A new level is not picked up by a panel that is already shown, so "Playing" stays off
    // although this level has started.
    Levels().CreateLevel();
    Levels().StartLevel();
    EXPECT_FALSE(IsOn(panel, "Playing"));
    panel->Hide();
    EXPECT_FALSE(panel->FollowedLevel());
}

// A popup with two panels, "Home" for the Menu state at x = -150 and "Play" for Game at x = 150.
// Each is a button that changes the state and selects itself.
class MenuPanelsTest : public FrameworkTest {
protected:
    MenuPanelsTest() {
        // Each panel shows a "Look" child while it is selected.
        const auto panel = [](std::string_view name, std::string_view state, int x) {
            // The placeholders are numbered because the name is used many times: {0} is the name,
            // {1} the state and {2} the position.
            return fmt::format(R"("{0}": {{"position": [{2}, 0], "RectTransform": [100, 100],
                "Image": {{"raycastTarget": true}}, "Button": {{}},
                "SwitchableUiImage": {{"switchableUiElement": "@{0}"}},
                "SwitchableUiGoElement": {{"gameObjectsSwitcher": {{"enabledGameObjects": ["@{0}/Look"]}}}},
                "MenuPanelButton": {{"selectSwitchableUiImage": "@{0}", "changeGameStateButton": "@{0}"}},
                "ChangeGameStateButton": {{"switchState": "{1}"}},
                "children": {{"Look": {{}}}}}})",
                               name, state, x);
        };
        popup = SpawnAs<MenuPanelPopupBase>(fmt::format(
            R"({{"Canvas": {{}}, "EventSystem": {{}}, "PopupBase": {{"class": "MenuPanelPopupBase",
                "menuPanelButtons": ["@Home", "@Play"]}}, "children": {{{}, {}}}}})",
            panel("Home", "Menu", -150), panel("Play", "Game", 150)));
        popup->Create();
    }

    void Show() {
        // Initialized anew before every show, also when the popup is shown again after being
        // hidden.
        popup->Initialize(nullptr);
        popup->Show();
        Step();
    }

    /// The selected panels, as the player sees them.
    std::string Selected() const {
        std::string names;
        for (const auto& button : popup->MenuPanelButtons()) {
            // Every query also checks that the "Look" child agrees with the button's own flag, so
            // the two cannot drift apart unnoticed.
            EXPECT_EQ(button->IsSelected(), button->GetSceneObject().Find("Look")->IsActiveSelf());
            if (button->IsSelected())
                names += button->Name();
        }
        // Names are joined in button order, so two selected panels would read "HomePlay".
        // Comparing with a single name therefore also proves that the other is not selected.
        return names;
    }

    // The offset is in design pixels, as in the panels' positions, and is scaled to screen pixels
    // before it is added. An x of -150 or 150 hits the centre of a panel.
    void Click(Vector2 offset) { Tap(Vector2(270, 480) + offset * Canvas::ScaleFactor()); }

    static GameStateManager& States() { return *GameStateManager::Instance(); }

    Ref<MenuPanelPopupBase> popup;
};

TEST_F(MenuPanelsTest, TheClickedPanelIsTheOnlyOneSelected) {
    States().SetGameState(GameState::Game);
    Show();
    EXPECT_EQ(Selected(), "Play");

    // The state changes first, so going back to the menu leaves the clicked panel selected.
    Click({-150, 0});
    EXPECT_EQ(States().GetGameState(), GameState::Menu);
    EXPECT_EQ(Selected(), "Home");
    Click({150, 0});
    EXPECT_EQ(States().GetGameState(), GameState::Game);
    EXPECT_EQ(Selected(), "Play");

    // Set from outside, with no click to select a panel afterwards, the return to the menu clears
    // the selection, even though "Home" belongs to this state. Shop has no panel here, so nothing
    // is selected then either.
    States().SetGameState(GameState::Menu);
    EXPECT_EQ(Selected(), "");
    States().SetGameState(GameState::Shop);
    EXPECT_EQ(Selected(), "");
}

TEST_F(MenuPanelsTest, AHiddenPopupNoLongerListens) {
    States().SetGameState(GameState::Game);
    Show();
    popup->HideScreen();
    Step();
    // A listening popup would clear its selection on this change, as the test above shows. "Play"
    // staying selected proves that it no longer hears it, and the next show selects by the current
    // state.
    States().SetGameState(GameState::Menu);
    EXPECT_EQ(Selected(), "Play");
    Show();
    EXPECT_EQ(Selected(), "Home");
}

} // namespace
} // namespace framework
