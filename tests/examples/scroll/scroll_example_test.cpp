/*
 * Drives the card list of the scroll example by touch and by wheel, and checks that a drag ends
 * with a card in the middle. OpenCards has to run first in a test, since the other helpers read
 * the screen, list and view that it fills. Distances are divided by the canvas scale, so one
 * tolerance serves different screen sizes.
 */
#include "app/composition.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "examples/hub/example_hub_screen.h"
#include "examples/scroll/scroll_example_screen.h"
#include "framework/ui/screens/screens_manager.h"
#include "support/game_test.h"

namespace examples {
namespace {

class ScrollExampleTest : public GameTest {
protected:
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
    void OpenCards() {
        app::StartExamples();
        ASSERT_TRUE(FinishBoot());
        Run(0.5f);
        TapOn(*Find(*ScreensManager::Instance()->GetCurrentScreen<ExampleHubScreen>(), "Scroll"));
        Run(0.5f);
        screen = ScreensManager::Instance()->GetCurrentScreen<ScrollExampleScreen>();
        ASSERT_TRUE(screen);
        list = screen->GetComponentInChildren<ScrollContentController>();
        view = screen->GetComponentInChildren<CustomScrollRect>();
    }

    // Hidden objects are searched too, and the first match wins. A miss records a failure and
    // returns an empty Ref.
    static Ref<SceneObject> Find(const Component& root, std::string_view name) {
        for (const Ref<RectTransform>& rect : root.GetComponentsInChildren<RectTransform>(Search::IncludeInactive))
            if (rect->Name() == name)
                return &rect->GetSceneObject();
        ADD_FAILURE() << "nothing called " << name;
        return {};
    }

    Vector2 ScreenPoint(const SceneObject& object) const {
        return screen->ScreenCanvas()->WorldToScreen(
            RectTransform::Require(const_cast<SceneObject&>(object)).WorldCenter());
    }

    /// How far the current card's middle lies from the list's, in design pixels.
    float CurrentOffCentre() const {
        const Ref<IScrollChild> current = list->Children().at(list->CurrentElementIndex());
        const Vector2 card = ScreenPoint(current->Rect()->GetSceneObject());
        const Vector2 middle = ScreenPoint(view->GetSceneObject());
        return std::abs(card.x - middle.x) / Canvas::ScaleFactor();
    }

    // Counts over the cards rather than asking the current one, so a card that kept its focus
    // after the list moved on would give 2.
    int FocusedCount() const {
        int count = 0;
        for (const auto& card : screen->GetComponentsInChildren<DefaultScrollChild>())
            count += card->IsFocused() ? 1 : 0;
        return count;
    }

    /// Drags the list by that many cards, at a finger's pace, and lets go.
    void DragByCards(float cards) {
        const Vector2 start = ScreenPoint(view->GetSceneObject());
        // Dragging left brings on later cards, hence the minus sign. For 1.5 cards the finger
        // travels 1.5 * 590 = 885 design pixels in ten moves of 88.5, scaled to the screen.
        const float step = -cards * 590 * Canvas::ScaleFactor() / 10;
        Press(start);
        for (int i = 1; i <= 10; ++i)
            MoveTo(start + Vector2(step * static_cast<float>(i), 0));
        Release();
    }

    Ref<ScrollExampleScreen> screen;
    Ref<ScrollContentController> list;
    Ref<CustomScrollRect> view;
};

TEST_F(ScrollExampleTest, ADragOfOneAndAHalfCardsSettlesOnOneCardEvenWithTheClockStopped) {
    OpenCards();
    EXPECT_EQ(list->Children().size(), 8);
    EXPECT_EQ(list->CurrentElementIndex(), 0);
    EXPECT_LT(CurrentOffCentre(), 1);
    EXPECT_EQ(Find(*screen, "Counter")->GetComponent<Label>()->Text(), "Card 1 of 8");

    // One and a half cards ends halfway between two, so the list has to settle by itself to pass
    // the checks below.
    DragByCards(1.5f);
    Run(2);
    EXPECT_GT(list->CurrentElementIndex(), 0);
    EXPECT_LT(CurrentOffCentre(), 1);
    EXPECT_EQ(FocusedCount(), 1);

    TapOn(*Find(*screen, "Switch"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Find(*screen, "Lit")->IsActiveInHierarchy());
    // Read once the clock has stopped; the same text after the drag shows that the list settled
    // without game time.
    const std::string clock = Find(*screen, "Time")->GetComponent<Label>()->Text();
    const int before = list->CurrentElementIndex();
    DragByCards(1.5f);
    Run(2);
    EXPECT_GT(list->CurrentElementIndex(), before);
    EXPECT_LT(CurrentOffCentre(), 1);
    EXPECT_EQ(FocusedCount(), 1);
    EXPECT_EQ(Find(*screen, "Time")->GetComponent<Label>()->Text(), clock);

    // The way back starts the clock again.
    TapOn(*Find(*screen, "Close"));
    Run(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(ScreensManager::Instance()->GetCurrentScreen<ExampleHubScreen>());
}

TEST_F(ScrollExampleTest, TheWheelScrollsTheList) {
    OpenCards();
    const float start = view->HorizontalNormalizedPosition();
    Tap(ScreenPoint(view->GetSceneObject()));
    for (int notch = 0; notch < 8; ++notch) {
        Service<Input>().Scroll({0, 1});
        Step();
    }
    EXPECT_GT(view->HorizontalNormalizedPosition(), start);
}

TEST_F(ScrollExampleTest, TheListIsCentredAtEveryScreenSize) {
    OpenCards();
    // The screen stays open between sizes, so each drag starts from the card where the last one
    // ended. The drag reads the canvas scale anew after the resize.
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(540, 1260), Vector2Int(768, 1024)}) {
        App().Resize(size);
        DragByCards(1.5f);
        Run(2);
        EXPECT_LT(CurrentOffCentre(), 1) << size.x << "x" << size.y;
        SaveScreenshot(fmt::format("cards_{}x{}", size.x, size.y));
    }
}

} // namespace
} // namespace examples
