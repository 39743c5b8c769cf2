/*
 * Feeds presses, moves and releases to the input service and notes each pointer event as a line of
 * text with its id and x position. Input is queued and takes effect as frames are stepped, so the
 * tests check both the order of events and what each frame reports.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    InputTest() {
        _input.OnPointerDown.Add([this](const PointerPtr& pointer) { Note("down", *pointer); });
        _input.OnPointerUp.Add(
            [this](const PointerPtr& pointer) { Note(pointer->isCanceled ? "cancel" : "up", *pointer); });
    }

    void Note(std::string_view what, const Pointer& pointer) {
        _seen.push_back(fmt::format("{} {} at {}", what, pointer.id, pointer.position.x));
    }

    // Set before the constructor's body runs, which subscribes through it.
    Input& _input = Service<Input>();
    std::vector<std::string> _seen;
};

TEST_F(InputTest, AGestureWithinOneFrameIsSeenWhole) {
    _input.Press({10, 10});
    _input.Move({50, 10});
    _input.Release();
    _input.Press({90, 10});
    _input.Release();

    Step();
    const PointerPtr first = _input.Pointers().at(0);
    // The first frame stops short of the queued release, so the button counts as held. The press
    // was reported at 10 although the pointer has since moved to 50.
    EXPECT_TRUE(_input.WentDownThisFrame() && _input.IsButtonHeld());
    EXPECT_EQ(first->position, Vector2(50, 10));

    Step(2);
    EXPECT_THAT(_seen, ElementsAre("down 0 at 10", "up 0 at 50", "down 0 at 90", "up 0 at 90"));
    EXPECT_FALSE(first->isPressed);
    EXPECT_TRUE(_input.WentUpThisFrame());
    Step();
    EXPECT_FALSE(_input.WentUpThisFrame() || _input.WentDownThisFrame() || _input.IsButtonHeld());
}

TEST_F(InputTest, ASecondFingerIsNotTheButtonAndCanBeSwitchedOff) {
    Press({10, 10}, 0);
    Press({20, 10}, 1);
    MoveTo({30, 10}, 1);
    Release(1);
    EXPECT_TRUE(_input.IsButtonHeld());
    EXPECT_EQ(_input.MousePosition(), Vector2(10, 10));

    _input.SetMultiTouchEnabled(false);
    // With multi-touch off, neither this press nor its release is noted.
    Press({40, 10}, 1);
    Release(0);
    Release(1);
    EXPECT_THAT(_seen, ElementsAre("down 0 at 10", "down 1 at 20", "up 1 at 30", "up 0 at 10"));
}

TEST_F(InputTest, LosingFocusCancelsOnceAndTheBarsTakeNoPress) {
    Tap({-5, 10});
    Press({10, 10});
    App().SetFocus(false);
    Step();
    EXPECT_FALSE(_input.IsButtonHeld());
    // The press was already cancelled, so letting go must not add an "up".
    Release();
    EXPECT_THAT(_seen, ElementsAre("down 0 at 10", "cancel 0 at 10"));
}

} // namespace
} // namespace engine
