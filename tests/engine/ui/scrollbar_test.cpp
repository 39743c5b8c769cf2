#include "engine/ui/scrollbar.h"
#include "ui_test.h"

namespace engine {
namespace {

class ScrollbarTest : public UiTest {
protected:
    /// A track 400 long and 40 thick, whose handle fills its anchors.
    Ref<Scrollbar> ShowBar(std::string_view direction, float value, float size) {
        const bool isHorizontal = direction == "LeftToRight" || direction == "RightToLeft";
        Show(fmt::format(R"("Bar": {{"RectTransform": [{}, {}], "Image": {{"raycastTarget": true}},
            "Scrollbar": {{"handleRect": "@Bar/Handle", "direction": "{}", "value": {}, "size": {}}},
            "children": {{"Handle": {{"RectTransform": {{}}, "Image": {{}}}}}}}})",
                         isHorizontal ? 400 : 40, isHorizontal ? 40 : 400, direction, value, size));
        const Ref<Scrollbar> bar = Get<Scrollbar>("Bar");
        bar->OnValueChanged.Add([this](float value) { changes.push_back(value); });
        return bar;
    }

    std::vector<float> changes;
};

TEST_F(ScrollbarTest, TheHandleCoversItsSizeAtItsValueAlongTheDirection) {
    const std::tuple<std::string_view, Vector2, Vector2> cases[] = {
        {"LeftToRight", {-150, -20}, {50, 20}},
        {"RightToLeft", {-50, -20}, {150, 20}},
        {"BottomToTop", {-20, -150}, {20, 50}},
        {"TopToBottom", {-20, -50}, {20, 150}},
    };
    for (const auto& [direction, min, max] : cases) {
        SCOPED_TRACE(direction);
        const Ref<Scrollbar> bar = ShowBar(direction, 0.25f, 0.5f);
        ExpectRect("Bar/Handle", min, max);
        bar->SetSize(2);
        bar->SetValue(-1);
        EXPECT_EQ(bar->Size(), 1);
        EXPECT_EQ(bar->Value(), 0);
        EXPECT_EQ(Get("Bar/Handle")->Size(), Get("Bar")->Size());
    }
}

TEST_F(ScrollbarTest, APressBringsTheHandleAndADragCarriesItWhereItWasGrabbed) {
    const Ref<Scrollbar> bar = ShowBar("LeftToRight", 0, 0.5f);
    // The handle covers -200 to 0; a press on it moves nothing, and a drag keeps the grip.
    Press(Point(-150, 0));
    MoveTo(Point(-50, 0));
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
    MoveTo(Point(200, 0));
    Release();
    EXPECT_EQ(bar->Value(), 1);

    // A press beside it centres it on the finger.
    Tap(Point(-100, 0));
    EXPECT_NEAR(bar->Value(), 0, 1e-4f);
    Tap(Point(0, 0));
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
    EXPECT_THAT(changes, testing::ElementsAre(testing::FloatNear(0.5f, 1e-4f), 1, testing::FloatNear(0, 1e-4f),
                                              testing::FloatNear(0.5f, 1e-4f)));

    // An owner that follows what it shows hears nothing back, and neither does a player of a locked bar.
    changes.clear();
    bar->SetValueWithoutNotify(0.75f);
    ExpectRect("Bar/Handle", {-50, -20}, {150, 20});
    bar->SetInteractable(false);
    Tap(Point(-150, 0));
    EXPECT_EQ(bar->Value(), 0.75f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ScrollbarTest, AHandleNeedsATrack) {
    AddContent("Bad.prefab", R"({"RectTransform": 100, "Scrollbar": {"handleRect": "@."}})");
    EXPECT_THAT([] { Load<SceneObject>("Bad"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("the handle needs a track above it")));
}

} // namespace
} // namespace engine
