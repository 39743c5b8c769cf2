/*
 * Checks the scroll view by feeding it input, either as real presses and moves or as direct calls
 * of its drag handlers, and reading the content's position, speed and events. Unless a test says
 * otherwise the view is 1000 by 400 and the content 3000 wide, so the content's x runs from 0 down
 * to -2000 as the normalised position goes from 0 to 1. Many checks need a frame to pass first,
 * because speed, springing back and scrollbars are worked out per frame. Tests that change the
 * time scale put it back, and loops destroy their view before showing the next.
 */
#include "engine/input/input.h"
#include "scroll_test.h"

namespace framework {
namespace {

using Button = ScrollPointerEvent::Button;
using testing::ElementsAre;

TEST_F(ScrollTest, OnlyThePrimaryButtonOfThePointerThatBeganTheDragMovesTheContent) {
    ShowView();
    std::vector<bool> states;
    view->OnDragStateChangedEvent.Add([&](bool isDragging) { states.push_back(isDragging); });
    view->OnBeginDrag({.button = Button::Right, .position = Point(0)});
    EXPECT_FALSE(view->IsDragging());

    // The drag begins where the finger has moved far enough, and the content follows it from there.
    Press(Point(0));
    // This move starts the drag, so the next one counts from -100: -400 less -100 gives the -300
    // expected below.
    MoveTo(Point(-100));
    MoveTo(Point(-400));
    EXPECT_FLOAT_EQ(ContentX(), -300);

    // A second finger neither begins a drag of its own nor moves the content; its end does not end the drag.
    Press(Point(200), 1);
    MoveTo(Point(0), 1);
    MoveTo(Point(-300), 1);
    Release(1);
    // These calls go straight to the handlers with pointer 7, which did not begin the drag, and
    // then with the wrong button, so the view itself has to turn them away.
    view->OnDrag(At(500, 0, 7));
    view->OnEndDrag(At(500, 0, 7));
    view->OnDrag({.button = Button::Middle, .position = Point(500)});
    EXPECT_FLOAT_EQ(ContentX(), -300);
    EXPECT_TRUE(view->IsDragging());

    Release();
    // The drag has already ended, and setting the same state again raises no second event.
    view->SetIsDragging(false);
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(ScrollTest, AnOverDragStretchesByTheMovementTypeAndSpringsBackWhileTimeStandsStill) {
    // The elastic stretch is (1 - 1 / (0.55 * over / view + 1)) * view. Here 1000 over a view of
    // 1000 gives 1000 * (1 - 1 / 1.55), about 355.
    const std::tuple<std::string_view, float, float> cases[] = {
        {"Elastic", 1000 * (1 - 1 / 1.55f), 0},
        {"Clamped", 0, 0},
        {"Unrestricted", 1000, 1000},
    };
    for (const auto& [type, stretched, settled] : cases) {
        SCOPED_TRACE(type);
        ShowView(fmt::format(R"("movementType": "{}")", type));
        view->OnBeginDrag(At(0));
        view->OnDrag(At(1000));
        EXPECT_NEAR(ContentX(), stretched, 0.01f);
        // No frame has run since the drag began, so it has built up no speed that could carry the
        // unrestricted content on from 1000.
        view->OnEndDrag(At(1000));
        // With the scale at 0 the elastic view can return to 0 only by unscaled time.
        Time::SetScale(0);
        Run(1);
        EXPECT_NEAR(ContentX(), settled, 0.01f);
        Time::SetScale(1);
        view->GetSceneObject().Destroy();
    }
}

TEST_F(ScrollTest, AFrameThatAdvancesNoTimeLeavesTheSpeedAsItWas) {
    ShowView();
    view->OnBeginDrag(At(0));
    // A frame after each move of 10 lets the view measure a steady speed to the left.
    for (int step = 1; step <= 10; ++step) {
        view->OnDrag(At(-10.0f * step));
        Step();
    }
    const Vector2 velocity = view->Velocity();
    EXPECT_LT(velocity.x, -100);
    view->OnDrag(At(-150));
    // The content has moved but the frame lasts 0 seconds. Dividing the one by the other would
    // give an infinite speed, which would then spoil the position through inertia.
    App().Step(0);
    EXPECT_EQ(view->Velocity(), velocity);
    view->OnEndDrag(At(-150));
    Run(1);
    EXPECT_TRUE(std::isfinite(ContentX()));
    EXPECT_LT(ContentX(), -150);
}

TEST_F(ScrollTest, InertiaLosesTheRateOfItsSpeedEverySecondOfUnscaledTimeAndStopsBelowOne) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        ShowView("", R"("RectTransform": {"anchor": "Left", "size": [30000, 300]})");
        view->SetHorizontalNormalizedPosition(0.5f);
        Time::SetScale(timeScale);
        view->SetVelocity({1000, 0});
        Run(1);
        // The rate is 0.135 a second, so 1000 becomes 135 after one second. It falls below 1 after
        // ln(1000) / ln(1 / 0.135), about 3.45 seconds, which is within the four seconds run in
        // all.
        EXPECT_NEAR(view->Velocity().x, 135, 0.5f);
        Run(3);
        EXPECT_EQ(view->Velocity().x, 0);
        const float stopped = ContentX();
        // The start is half of the 29000 units of travel. The decaying speed adds 1000 / ln(1 /
        // 0.135), about 499, and the tolerance of 10 allows for moving in whole frames.
        EXPECT_NEAR(stopped, -14500 + 1000 / std::log(1 / 0.135f), 10);
        Run(0.5f);
        EXPECT_EQ(ContentX(), stopped);
        Time::SetScale(1);
        view->GetSceneObject().Destroy();
    }
}

TEST_F(ScrollTest, AContentSmallerThanTheViewStandsAtAnEnd) {
    ShowView(R"("movementType": "Unrestricted")", R"("RectTransform": {"anchor": "Left", "size": [500, 300]})");
    // Nothing can be scrolled here, so the normalised position only tells the side: 1 when the
    // content's left edge is left of the view's, otherwise 0. Conversions answer 0 whatever they
    // are given.
    for (const auto& [x, normalized] : {std::pair(0.0f, 0.0f), {-100, 1}, {100, 0}}) {
        view->Content()->SetAnchoredPosition({x, 0});
        EXPECT_EQ(view->HorizontalNormalizedPosition(), normalized) << x;
        EXPECT_EQ(view->GetNormalizeFromLocal(123, CustomScrollRect::AxisX), 0) << x;
        EXPECT_EQ(view->ClampLocalPosition(123), 0) << x;
    }
}

TEST_F(ScrollTest, NormalisedPositionsAndLocalPositionsConvert) {
    ShowView();
    view->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(ContentX(), -500);
    // The local position differs from the anchored one by a fixed offset, so the expectations
    // below are relative to it. With 500 of the 2000 units used, the ends lie at local + 500 and
    // local - 1500.
    const float local = view->Content()->GetSceneObject().LocalPosition().x;
    EXPECT_FLOAT_EQ(view->GetNormalizeFromLocal(local - 1000, CustomScrollRect::AxisX), 0.75f);
    EXPECT_FLOAT_EQ(view->GetLocalFromNormalize(1, CustomScrollRect::AxisX), local - 1500);
    EXPECT_FLOAT_EQ(view->ClampLocalPosition(local - 5000), local - 1500);
    EXPECT_FLOAT_EQ(view->ClampLocalPosition(local + 5000), local + 500);
    // The second argument is the axis, and 3 is not one.
    EXPECT_THROW(view->SetNormalizedPosition(0, 3), std::invalid_argument);
}

TEST_F(ScrollTest, SettingTheNormalisedPositionStopsThatAxisOnlyWhenItMoves) {
    ShowView();
    view->SetHorizontalNormalizedPosition(0.5f);
    int changes = 0;
    view->OnPositionChangeEvent.Add([&] { ++changes; });
    // The middle case asks for a move of 0.000004 * 2000 = 0.008 units, which is too small to
    // count: the content and its speed stay as they are. The event is raised once in all three
    // cases, and the speed along y is kept even when x moves.
    const std::tuple<float, float, float> cases[] = {{0.5f, 300, -1000}, {0.500004f, 300, -1000}, {0.75f, 0, -1500}};
    for (const auto& [position, velocity, x] : cases) {
        view->SetVelocity({300, 40});
        changes = 0;
        view->SetHorizontalNormalizedPosition(position);
        EXPECT_EQ(view->Velocity(), Vector2(velocity, 40)) << position;
        EXPECT_FLOAT_EQ(ContentX(), x) << position;
        EXPECT_EQ(changes, 1) << position;
    }
}

TEST_F(ScrollTest, TheWheelScrollsAlongTheAxesThatMayMove) {
    // A view with one free axis takes the wheel's movement from either of its axes. The vertical
    // wheel counts with its sign reversed, so -1 at a sensitivity of 50 moves the content by 50. A
    // full screen view ignores the wheel.
    const std::tuple<std::string_view, Vector2, Vector2> cases[] = {
        {R"("horizontal": true, "vertical": false)", {0, -1}, {50, 0}},
        {R"("horizontal": true, "vertical": false)", {1, 0}, {50, 0}},
        {R"("horizontal": false, "vertical": true)", {0, -1}, {0, 50}},
        {R"("horizontal": false, "vertical": true)", {1, 0}, {0, 50}},
        {R"("horizontal": true, "vertical": true)", {1, -1}, {50, 50}},
        {R"("horizontal": true, "vertical": true, "fullScreenScroll": true)", {1, -1}, {0, 0}},
    };
    for (const auto& [axes, wheel, moved] : cases) {
        SCOPED_TRACE(testing::Message() << axes << " " << wheel.x << ", " << wheel.y);
        ShowView(fmt::format(R"("scrollSensitivity": 50, {})", axes),
                 R"("RectTransform": {"anchor": "TopLeft", "size": [3000, 3000]})");
        // Starting in the middle leaves room on both axes, so the limits cannot hide a movement.
        view->SetNormalizedPosition({0.5f, 0.5f});
        const Vector2 start = view->Content()->AnchoredPosition();
        // Scroll is given no position, so the tap first puts the pointer over the view.
        Tap(Point(0));
        Service<Input>().Scroll(wheel);
        Step();
        EXPECT_EQ(view->Content()->AnchoredPosition() - start, moved);
        view->GetSceneObject().Destroy();
    }
}

TEST_F(ScrollTest, AFullScreenViewDragsFromAPressInTheLeftStripAgainstThePointer) {
    ShowView(R"("fullScreenScroll": true, "scrollSensitivity": 2)");
    view->SetHorizontalNormalizedPosition(0.5f);
    const float width = static_cast<float>(Screen::Width());
    // The strip ends somewhere between 0.3 and 0.4 of the screen's width. Inside it the press
    // alone begins the drag, without the distance an ordinary drag needs.
    Press({0.4f * width, 480});
    EXPECT_FALSE(view->IsDragging());
    Release();

    Press({0.3f * width, 480});
    EXPECT_TRUE(view->IsDragging());
    MoveTo({0.3f * width + 20, 490});
    // 20 units to the right at a sensitivity of 2 take 40 off the starting -1000. The 10 units
    // upwards count for nothing.
    EXPECT_FLOAT_EQ(ContentX(), -1040);
    Release();
    EXPECT_FALSE(view->IsDragging());
    EXPECT_LT(view->Velocity().x, 0);
}

TEST_F(ScrollTest, DisablingTheViewEndsItsDragSoThatItSpringsBackAndDragsAgain) {
    ShowView();
    std::vector<bool> states;
    view->OnDragStateChangedEvent.Add([&](bool isDragging) { states.push_back(isDragging); });
    view->OnBeginDrag(At(0));
    view->OnDrag(At(500));
    // No end of drag will arrive for this pointer. If the view still held itself to be dragged, it
    // would not spring back once enabled.
    view->SetEnabled(false);
    EXPECT_FALSE(view->IsDragging());
    view->SetEnabled(true);
    Run(1);
    EXPECT_NEAR(ContentX(), 0, 0.01f);
    view->OnBeginDrag(At(0));
    EXPECT_TRUE(view->IsDragging());
    EXPECT_THAT(states, ElementsAre(true, false, true));
}

TEST_F(ScrollTest, TheDirectionIsThatOfTheLastChangeOfX) {
    ShowView();
    view->SetHorizontalNormalizedPosition(0.5f);
    // The repeated -1200 shows that a frame without movement keeps the last direction and does not
    // reset it to 0.
    const std::pair<float, int> moves[] = {{-1200, -1}, {-1200, -1}, {-800, 1}};
    for (const auto& [x, direction] : moves) {
        view->Content()->SetAnchoredPosition({x, 0});
        // The direction is worked out per frame by comparing positions, so it does not change
        // until a frame has run.
        Step();
        EXPECT_EQ(view->GetScrollHorizontalDirection(), direction) << x;
    }
}

TEST_F(ScrollTest, AScrollbarShowsTheViewMovesItAndMakesRoomOnlyWhileItIsNeeded) {
    ShowView(R"("horizontalScrollbar": "@Bar", "horizontalScrollbarVisibility": "AutoHideAndExpandViewport",
                "horizontalScrollbarSpacing": 10)",
             R"("RectTransform": {"anchor": "Left", "size": [3000, 300]})", "",
             R"("Bar": {"RectTransform": {"anchor": "Bottom", "stretch": "X", "size": [0, 40]},
                        "Image": {"raycastTarget": true},
                        "Scrollbar": {"handleRect": "@Bar/Handle"}, "children": {"Handle": {"RectTransform": {}, "Image": {}}}})");
    const Ref<Scrollbar> bar = view->GetSceneObject().Find("Bar")->GetComponent<Scrollbar>();
    EXPECT_NEAR(bar->Size(), 1 / 3.0f, 1e-5f);
    // The viewport gives up the bar's 40 and the spacing of 10 from its height of 400.
    EXPECT_EQ(view->Viewport()->Size(), Vector2(1000, 350));

    view->SetHorizontalNormalizedPosition(0.5f);
    Step();
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    // The bar moves the content at once, while the other way round a frame is needed before the
    // bar follows.
    bar->SetValue(1);
    EXPECT_FLOAT_EQ(ContentX(), -2000);

    // Stretched past the end, the bar shrinks by what is stretched, and pins its value.
    view->OnBeginDrag(At(0));
    view->OnDrag(At(-1000));
    Step();
    // The elastic stretch is about 355, so the bar covers (1000 - 355) / 3000, about 0.22, well
    // below the usual third.
    EXPECT_LT(bar->Size(), 1 / 3.0f - 0.05f);
    EXPECT_EQ(bar->Value(), 1);
    view->OnEndDrag(At(-1000));

    // 800 fits into the view of 1000, so the bar hides and the viewport gets its full height back.
    view->Content()->SetSizeDelta({800, 300});
    Step(2);
    EXPECT_FALSE(bar->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(view->Viewport()->Size(), Vector2(1000, 400));
}

} // namespace
} // namespace framework
