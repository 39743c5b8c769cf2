/*
 * Checks how a list of cards in a scroll view picks its current card and glides to it. The
 * controller takes the card nearest the view's centre as current and focuses it; after a drag it
 * waits for its delay and then moves that card to the centre. The fixture builds the list as
 * content text, subscribes to index changes before anything is shown, and offers helpers for
 * dragging and for reading the focus. Each list has to be created before it is shown, and the
 * loops hide and destroy theirs before building the next.
 */
#include "framework/ui/scroll/scroll_view_focus_functions.h"
#include "scroll_test.h"

namespace framework {
namespace {

using testing::ElementsAre;

/// Cards 400 wide in a row whose padding lets the first and the last be centred: with five, card i is centred at the
/// normalised position i / 4.
class ScrollListTest : public ScrollTest {
protected:
    // With n cards the content is 600 + 400 * n wide in a view of 1000, so it travels 400 * (n -
    // 1) and card i is centred at x = -400 * i. Both field arguments are raw JSON pairs without a
    // trailing comma. The list starts out neither created nor shown, so a test can still set a
    // default index.
    Ref<ScrollContentController> ShowList(int cards, std::string_view controllerFields = "",
                                          std::string_view viewFields = "") {
        std::string children;
        for (int card = 0; card < cards; ++card)
            children += fmt::format(R"({}"Card{}": {{"RectTransform": [400, 300], "Image": {{}},
                "DefaultScrollChild": {{"rect": "@."}}}})",
                                    card == 0 ? "" : ", ", card);
        ShowView(viewFields, R"("RectTransform": {"anchor": "Left", "size": [0, 300]},
            "HorizontalLayoutGroup": {"padding": [300, 0, 300, 0]},
            "CustomContentSizeFitter": {"horizontalFit": "PreferredSize"})",
                 children, "",
                 fmt::format(R"("ScrollContentController": {{"scroll": "@."{}{}}})",
                             controllerFields.empty() ? "" : ", ", controllerFields));
        list = view->GetComponent<ScrollContentController>();
        // The names pile up over all lists a test shows, so a test that reads them in a loop has
        // to clear them itself.
        list->EventCurrentIndexChanged.Add(
            [this](const Ref<IScrollChild>& child) { announced.push_back(child.As<DefaultScrollChild>()->Name()); });
        return list;
    }

    void Show() {
        list->Create();
        list->Show();
    }

    Ref<DefaultScrollChild> Card(int index) const {
        return view->GetSceneObject()
            .Find(fmt::format("View/Content/Card{}", index))
            ->GetComponent<DefaultScrollChild>();
    }

    /// The names of the focused cards.
    std::string Focused() const {
        std::string names;
        for (const Ref<DefaultScrollChild>& card :
             view->GetComponentsInChildren<DefaultScrollChild>(Search::IncludeInactive))
            if (card->IsFocused())
                names += card->Name() + " ";
        return names;
    }

    /// Drags by that much, holds the finger until the view stands still, and lets go.
    void DragBy(float distance) {
        Press(Point(0));
        // This first move only gets the drag going, and the distance is counted from here. Holding
        // still for a second then lets the speed die down, so that no inertia is added on release.
        MoveTo(Point(-100));
        MoveTo(Point(-100 + distance));
        Run(1);
        Release();
    }

    Ref<ScrollContentController> list;
    std::vector<std::string> announced;
};

TEST_F(ScrollListTest, AFullRefreshCentresTheDefaultCardOrKeepsThePositionWhenThereIsNone) {
    // A custom index of -1 means none, which leaves the controller's own default. In the last case
    // index 2 does not exist among two cards, so the view stays at 0.75, which is x = -300. Card1
    // at -400 is nearer to that than Card0 at 0 and gets the focus.
    const std::tuple<int, std::string_view, int, float, std::string_view> cases[] = {
        {5, "", -1, 0, "Card0 "},
        {5, R"("defaultFocusIndex": 2)", -1, 0.5f, "Card2 "},
        {3, "", 2, 1, "Card2 "},
        {2, "", 2, 0.75f, "Card1 "},
    };
    for (const auto& [cards, fields, custom, position, focused] : cases) {
        SCOPED_TRACE(testing::Message() << cards << " " << fields << " " << custom);
        ShowList(cards, fields);
        // A starting place away from the expected positions of the first three cases shows that
        // the refresh really moved the view.
        view->SetHorizontalNormalizedPosition(0.75f);
        announced.clear();
        list->SetCustomDefaultFocusIndex(custom);
        Show();
        EXPECT_FLOAT_EQ(view->HorizontalNormalizedPosition(), position);
        EXPECT_EQ(Focused(), focused);
        // The focus is announced once, without passing through other cards. The substring cuts off
        // the trailing space.
        EXPECT_THAT(announced, ElementsAre(std::string(focused.substr(0, 5))));
        list->Hide();
        view->GetSceneObject().Destroy();
        Step();
    }
}

TEST_F(ScrollListTest, ADragSettlesOnTheNearestCardAfterTheScaledDelay) {
    // The delay runs on scaled time and the glide on unscaled time. At scale 0 a delay of 0.5
    // therefore never runs out, while a delay of 0 still lets the card settle.
    const std::tuple<float, float, bool> cases[] = {{1, 0.5f, true}, {0, 0, true}, {0, 0.5f, false}};
    for (const auto& [timeScale, delay, settles] : cases) {
        SCOPED_TRACE(testing::Message() << "time scale " << timeScale << ", delay " << delay);
        ShowList(5, fmt::format(R"("delayBeforeFocus": {})", delay));
        Show();
        Time::SetScale(timeScale);
        // -640 is 160 from Card2 at -800 and 240 from Card1 at -400, so Card2 is focused before
        // the glide starts.
        DragBy(-640);
        EXPECT_NEAR(ContentX(), -640, 1);
        EXPECT_EQ(Focused(), "Card2 ");
        Run(0.45f);
        // After 0.45 seconds a delay of 0.5 still holds the content in place. Without a delay the
        // glide is under way and easing out, hence the wide tolerance.
        EXPECT_NEAR(ContentX(), delay > 0 ? -640 : -800, delay > 0 ? 1 : 60);
        Run(1.5f);
        EXPECT_NEAR(ContentX(), settles ? -800 : -640, 0.01f);
        EXPECT_EQ(Focused(), "Card2 ");
        Time::SetScale(1);
        list->Hide();
        view->GetSceneObject().Destroy();
        Step();
    }
}

TEST_F(ScrollListTest, AtEitherEndTheSnapStartsAtOnceWhenTheSpeedAllowsIt) {
    // Clamped content stands at the start after 300 and at the end, -1600, after -1900. There a
    // slow release skips the delay of one second. In the middle, or at a speed of 1000, nothing
    // moves yet.
    const std::tuple<float, float, int> cases[] = {{300, 0, 2}, {-1900, 0, 2}, {-640, 0, 0}, {300, 1000, 0}};
    for (const auto& [distance, speed, changes] : cases) {
        SCOPED_TRACE(testing::Message() << distance << " at " << speed);
        ShowList(5, R"("delayBeforeFocus": 1)", R"("movementType": "Clamped")");
        Show();
        view->OnBeginDrag(At(0));
        view->OnDrag(At(distance));
        Run(0.5f);
        // Set just before the release, so that the case decides the speed and not what the drag
        // left behind.
        view->SetVelocity({speed, 0});
        int raised = 0;
        view->OnPositionChangeEvent.Add([&] { ++raised; });
        // No frame runs between this call and the check, so the changes counted are those made
        // inside the call.
        view->OnEndDrag(At(distance));
        EXPECT_EQ(raised, changes);
        list->Hide();
        view->GetSceneObject().Destroy();
        Step();
    }
}

TEST_F(ScrollListTest, ADragStopsTheGlideWhereItIsAndOnlyTheNextDragSnapsAgain) {
    ShowList(5);
    Show();
    DragBy(-640);
    Run(0.3f);
    const float stopped = ContentX();
    EXPECT_LT(stopped, -650);
    // Beginning a drag stops the running glide, and the content then has to stay put for as long
    // as the finger is down.
    view->OnBeginDrag(At(0));
    Run(1);
    EXPECT_EQ(ContentX(), stopped);
    view->OnEndDrag(At(0));
    Run(1.5f);
    EXPECT_NEAR(ContentX(), -800, 0.01f);

    view->SetHorizontalNormalizedPosition(0.4f);
    // An end without a beginning does not start a snap, so the content stays at 0.4 * -1600 =
    // -640.
    view->OnEndDrag(At(0));
    Run(1.5f);
    EXPECT_NEAR(ContentX(), -640, 0.01f);
}

TEST_F(ScrollListTest, OfTwoCardsAtTheSameDistanceTheEarlierOneIsCurrent) {
    // Both cards lie at the same place, and Card1 is listed first. The order in the hierarchy
    // breaks the tie, not the names, so index 0 is Card1.
    ShowView("", R"("RectTransform": {"anchor": "Left", "size": [3000, 300]})",
             R"("Card1": {"RectTransform": [400, 300], "DefaultScrollChild": {"rect": "@."}},
                "Card0": {"RectTransform": [400, 300], "DefaultScrollChild": {"rect": "@."}})",
             "", R"("ScrollContentController": {"scroll": "@."})");
    list = view->GetComponent<ScrollContentController>();
    Show();
    EXPECT_EQ(list->CurrentElementIndex(), 0);
    EXPECT_EQ(Focused(), "Card1 ");
}

TEST_F(ScrollListTest, CardsAreScaledByTheirDistanceFromTheView) {
    // The pairs are distance and scale. The cards stand 0, 400 and 800 from the centre, and beyond
    // the last pair at 200 its scale of 0.5 is kept.
    ShowList(3, R"("shouldChangeScale": true, "scaleDispersion": [[0, 1], [200, 0.5]])");
    Show();
    std::vector<float> scales;
    for (int card = 0; card < 3; ++card)
        scales.push_back(Card(card)->GetSceneObject().LocalScale().x);
    EXPECT_THAT(scales, ElementsAre(1, 0.5f, 0.5f));
}

TEST_F(ScrollListTest, ARefreshOfAShorterListLeavesTheOldIndexAlone) {
    ShowList(3);
    list->SetCustomDefaultFocusIndex(2);
    Show();
    EXPECT_EQ(list->CurrentElementIndex(), 2);
    // A hidden card drops out of the children, so the two left are numbered anew and Card1 becomes
    // index 0. The old index 2 is then past the end and must not be used to take the focus from a
    // card.
    Card(0)->SetActive(false);
    list->SetCustomDefaultFocusIndex(-1);
    list->FullRefresh();
    EXPECT_EQ(list->Children().size(), 2);
    EXPECT_EQ(list->CurrentElementIndex(), 0);
    EXPECT_EQ(Focused(), "Card1 ");
}

TEST_F(ScrollListTest, AGlideEasesOutOverOneSecondPerSpeedOfUnscaledTime) {
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        ShowList(5);
        Show();
        Time::SetScale(0);
        int done = 0;
        view->StartRoutine(
            ScrollViewFocusFunctions::LerpToScrollPositionCoroutine(view, {1, 0}, speed, [&] { ++done; }));
        // At 60 frames a second this is half of the glide, which lasts 1 / speed seconds. Easing
        // out gives 1 - (1 - 0.5)^2 = 0.75 at that point.
        Step(FloorToInt(30 / speed));
        EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0.75f, 1e-4f);
        // The extra frame covers the rounding of the frame times. The end must be hit exactly, and
        // the callback must run once.
        Step(FloorToInt(30 / speed) + 1);
        EXPECT_EQ(view->HorizontalNormalizedPosition(), 1);
        EXPECT_EQ(done, 1);
        Time::SetScale(1);
        list->Hide();
        view->GetSceneObject().Destroy();
        Step();
    }
}

TEST_F(ScrollListTest, AContentNarrowerThanItsViewKeepsItsPosition) {
    ShowList(1, "", R"("movementType": "Unrestricted")");
    Show();
    // Resized after the list is shown, so that the content of 600 no longer fills the view of
    // 1000. There is then nothing to scroll, and the function has to return the position it found
    // instead of centring the card.
    view->Content()->SetSizeDelta({600, 300});
    view->Content()->SetAnchoredPosition({-250, 0});
    const Vector2 position = view->NormalizedPosition();
    EXPECT_EQ(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(*view, *Card(0)->Rect()), position);
}

TEST_F(ScrollListTest, AGlideThatCannotAdvanceIsRefused) {
    // At 0 the glide would stand still and below 0 it would run backwards, so neither would
    // arrive. The value is refused while the content loads, with the file and the object named in
    // the error.
    for (const std::string_view speed : {"0", "-1"}) {
        AddContent(
            "Bad.prefab",
            fmt::format(
                R"({{"CustomScrollRect": {{}}, "ScrollContentController": {{"scroll": "@.", "focusSpeed": {}}}}})",
                speed));
        EXPECT_THAT([] { Load<SceneObject>("Bad"); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                                          testing::StartsWith("Bad.prefab: /ScrollContentController"),
                                                          testing::HasSubstr(R"("focusSpeed" must be above 0)"))))
            << speed;
    }
}

TEST_F(ScrollTest, AStockItemSwitchesWhatItsFlagsName) {
    // Each flag switches its own part and leaves the others alone: the sorting order does not turn
    // on the override, and the badge does not touch the On and Off objects.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"([])", "order 0, own false, on false, off true, badge false"},
        {R"(["CanvasOverrideSorting"])", "order 0, own true, on false, off true, badge false"},
        {R"(["CanvasSortingOrder", "GoSwitcher"])", "order 1, own false, on true, off false, badge false"},
        {R"(["UiElementSwitcher"])", "order 0, own false, on false, off true, badge true"},
    };
    for (const auto& [flags, focused] : cases) {
        SCOPED_TRACE(flags);
        const Ref<DefaultScrollChild> child = SpawnAs<DefaultScrollChild>(fmt::format(R"({{
            "RectTransform": 100, "Canvas": {{}},
            "DefaultScrollChild": {{"rect": "@.", "canvas": "@.", "switchFocusType": {},
                "gameObjectsSwitcher": {{"enabledGameObjects": ["@On"], "disabledGameObjects": ["@Off"]}},
                "switchableUiElement": "@Badge"}},
            "children": {{"On": {{"active": false}}, "Off": {{}}, "Badge": {{"active": false,
                "SwitchableUiGoElement": {{"gameObjectsSwitcher": {{"enabledGameObjects": ["@Badge/Dot"]}}}},
                "children": {{"Dot": {{"active": false}}}}}}}}}})",
                                                                                      flags),
                                                                          canvas);
        std::vector<bool> heard;
        child->OnSwitchFocusEvent.Add([&](bool isFocused) { heard.push_back(isFocused); });
        const SceneObject& object = child->GetSceneObject();
        const Ref<Canvas> own = child->GetComponent<Canvas>();
        // The badge is read from its dot by the object's own flag, because the badge itself stays
        // inactive and would hide whether the dot was switched.
        auto state = [&] {
            return fmt::format("order {}, own {}, on {}, off {}, badge {}", own->SortingOrder(),
                               own->OverridesSorting(), object.Find("On")->IsActiveSelf(),
                               object.Find("Off")->IsActiveSelf(), object.Find("Badge/Dot")->IsActiveSelf());
        };
        child->ScrollFocus();
        EXPECT_TRUE(child->IsFocused());
        EXPECT_EQ(state(), focused);
        child->ScrollUnFocus();
        // Refreshing applies the current state again and raises the event again, which is the
        // second false heard below.
        child->RefreshFocused();
        EXPECT_FALSE(child->IsFocused());
        EXPECT_EQ(state(), "order 0, own false, on false, off true, badge false");
        EXPECT_THAT(heard, ElementsAre(true, false, false));
    }
}

} // namespace
} // namespace framework
