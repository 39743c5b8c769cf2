/*
 * Builds small canvases from JSON and checks where the layout puts their children, as rectangles
 * in design units from the middle. A test changes a size delta or an active flag first, then reads
 * rectangles after Step or RebuildLayoutNow has run the layout. PhaseLog listens in on such a run
 * and writes down what it hears as text, so one string shows both the phases and their order.
 */
#include "engine/core/enums.h"
#include "engine/ui/layout_groups.h"
#include "ui_test.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, TheWaysToAuthorARectangle) {
    // Margins run left, bottom, right, top: [10, 20, 30, 40] on the 1080 by 1920 area leaves -540
    // + 10 to 540 - 30 across and -960 + 20 to 960 - 40 up.
    const std::tuple<std::string_view, Vector2, Vector2> cases[] = {
        {R"("Image": {})", {-540, -960}, {540, 960}},
        {R"("Image": {"sprite": "Flag"})", {-80, -80}, {80, 80}},
        {R"("RectTransform": [200, 100], "position": [10, 20])", {-90, -30}, {110, 70}},
        {R"("RectTransform": {"anchor": "TopRight", "size": [200, 100]})", {340, 860}, {540, 960}},
        {R"("RectTransform": {"margin": [10, 20, 30, 40]})", {-530, -940}, {510, 920}},
        {R"("RectTransform": {"anchor": "Top", "stretch": "X", "size": [0, 100], "margin": [10, 0, 30, 0]})",
         {-530, 860},
         {510, 960}},
        {R"("RectTransform": {"anchorMin": [0.5, 0], "anchorMax": [1, 0.25]})", {0, -960}, {540, -480}},
    };
    for (const auto& [fields, min, max] : cases) {
        SCOPED_TRACE(fields);
        Show(fmt::format(R"("A": {{{}}})", fields));
        ExpectRect("A", min, max);
    }
}

TEST_F(LayoutTest, TheDesignAreaAlwaysFitsAndAnchorsFollowTheScreen) {
    Show(R"("Full": {"RectTransform": {}, "children": {"A": {"RectTransform": {"anchor": "TopLeft", "size": 100}}}})");
    int resizes = 0;
    Get("Full")->OnResized.Add([&] { ++resizes; });

    // The smaller ratio sets the scale: 1024 / 1920 is below 768 / 1080, so the height stays 1920
    // and the width grows to 768 * 1920 / 1024 = 1440.
    App().Resize({768, 1024});
    ExpectRect("Full", {-720, -960}, {720, 960});
    App().Resize({540, 1260});
    ExpectRect("Full/A", {-540, 1160}, {-440, 1260});
    EXPECT_EQ(resizes, 2);
}

TEST_F(LayoutTest, ARowSharesOutItsWidth) {
    Show(R"("Row": {"RectTransform": [620, 100], "HorizontalLayoutGroup": {"spacing": 20, "controlsWidth": true},
        "children": {"A": {"LayoutElement": {"min": [100, 0], "preferred": [200, 0]}, "RectTransform": 40},
                     "B": {"LayoutElement": {"preferred": [100, 0], "flexible": [1, 0]}, "RectTransform": 40},
                     "Free": {"LayoutElement": {"ignoreLayout": true}}}})");
    // The preferred widths and the gap take 200 + 100 + 20 of the 620, and the 300 left over go to
    // B, the only flexible child.
    ExpectRect("Row/A", {-310, -20}, {-110, 20});
    ExpectRect("Row/B", {-90, -20}, {310, 20});
    ExpectRect("Row/Free", {-310, -50}, {310, 50});

    Get("Row")->SetSizeDelta({220, 100});
    RebuildLayoutNow(*Get("Row"));
    // The 200 left beside the gap lie halfway between the minimum sum of 100 and the preferred sum
    // of 300, so A gets 150 and B gets 50.
    ExpectRect("Row/A", {-110, -20}, {40, 20});
    ExpectRect("Row/B", {60, -20}, {110, 20});

    Get("Row/A")->SetActive(false);
    Step();
    ExpectRect("Row/B", {-110, -20}, {110, 20});
}

TEST_F(LayoutTest, AGridFillsFromItsCornerAndLeavesItsCellsOnceDisabled) {
    // Two cells of 100 with a gap of 10 fit across 250, so the block is 210 wide and starts at
    // -105. One fixed row is 320 wide instead, which puts C at -160 + 220 = 60.
    const std::pair<std::string_view, Vector2> thirdCells[] = {
        {R"("startCorner": "UpperLeft")", {-105, -105}},
        {R"("startCorner": "LowerRight")", {5, 5}},
        {R"("startAxis": "Vertical")", {5, 5}},
        {R"("constraint": "FixedRowCount", "constraintCount": 1)", {60, -50}},
    };
    for (const auto& [fields, corner] : thirdCells) {
        SCOPED_TRACE(fields);
        Show(fmt::format(R"("Grid": {{"RectTransform": 250, "GridLayoutGroup": {{"spacing": 10, {}}}, "children": {{
            "A": {{"Image": {{}}}}, "B": {{"Image": {{}}}}, "C": {{"Image": {{}}}}}}}})",
                         fields));
        ExpectRect("Grid/C", corner, corner + 100.0f);

        Get<GridLayoutGroup>("Grid")->SetEnabled(false);
        // With the group disabled, hiding A must not pull C into its place.
        Get("Grid/A")->SetActive(false);
        Step();
        ExpectRect("Grid/C", corner, corner + 100.0f);
    }
}

/// Notes the phases that it hears, with the width of its object's first child at the time.
class PhaseLog : public UiComponent, public ICanvasElement {
public:
    void Rebuild(CanvasUpdate phase) override {
        // Needs an object with at least one child, since front() of an empty list is undefined.
        const float width = RectTransform::Of(*GetSceneObject().ChildList().front())->Size().x;
        heard += fmt::format("{}:{} ", EnumName(phase), width);
        RegisterForLayoutRebuild(*this);
    }
    void LayoutComplete() override { heard += "complete "; }

    std::string heard;

    BOOST_DESCRIBE_CLASS(PhaseLog, (UiComponent), (), (), ())
};

TEST_F(LayoutTest, ARegisteredComponentHearsThePhasesOfTheNextRebuildOnce) {
    Show(R"("Row": {"RectTransform": [300, 100], "HorizontalLayoutGroup": {"controlsWidth": true}, "children": {
        "A": {"LayoutElement": {"flexible": [1, 0]}, "RectTransform": 40}}})");
    const Ref<PhaseLog> log = Get("Row")->GetSceneObject().AddComponent<PhaseLog>();
    RegisterForLayoutRebuild(*log);
    Get("Row")->SetSizeDelta({200, 100});
    EXPECT_FALSE(IsRebuildingLayout());
    Step();
    // What it registers for during the rebuild is ignored, and the request lapses with the rebuild.
    EXPECT_EQ(std::exchange(log->heard, ""), "Prelayout:300 Layout:200 PostLayout:200 complete ");
    Step();
    EXPECT_EQ(log->heard, "");

    RegisterForLayoutRebuild(*log);
    Get("Row")->SetSizeDelta({100, 100});
    ForceLayoutUpdate();
    EXPECT_EQ(std::exchange(log->heard, ""), "Prelayout:200 Layout:100 PostLayout:100 complete ");
    // Two ways to hear nothing: a request withdrawn before the rebuild, and one made while the
    // component is disabled.
    RegisterForLayoutRebuild(*log);
    UnregisterFromLayoutRebuild(*log);
    log->SetEnabled(false);
    RegisterForLayoutRebuild(*log);
    Step();
    EXPECT_EQ(log->heard, "");
}

} // namespace
} // namespace engine
