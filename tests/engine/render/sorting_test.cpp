/*
 * Draws small scenes and reads pixels back to check what ends up in front: by sorting layer,
 * order, distance and hierarchy, by groups, by height and by camera depth. Scenes are spawned from
 * JSON with sprites that overlap on purpose, so the colour at a point tells which one won. Draw
 * leaves its picture in _frame, and the next Draw replaces it. Several tests change a scene that
 * has already been drawn, so that an order kept from the earlier frame has to follow;
 * NoteRearranged makes the next Draw walk the scene again, as a reference.
 */
#include <functional>

#include "engine/render/drawable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "render_test.h"

namespace engine {

namespace {

using SortingTest = RenderTest;

TEST_F(SortingTest, LayerThenOrderThenDistanceThenHierarchy) {
    struct Case {
        // The fields are pasted straight after the colour in the JSON, so one that is not empty
        // must begin with a comma. The position is the z of A alone; B stays at 0.
        std::string_view name, firstFields, firstPosition, secondFields;
        Pixel front;
    };
    // Each case after the first lets one rule beat a weaker one. With all else equal the later
    // sibling B covers A; at z -1 A is nearer and wins; order 1 brings B back in front although A
    // is still nearer; and A's layer wins at last, though A is farther away and B has order 99.
    for (const Case& test : {
             Case{"hierarchy", "", "0", "", Green},
             Case{"distance", "", "-1", "", Red},
             Case{"order over distance", "", "-1", R"(, "sortingOrder": 1)", Green},
             Case{"layer over order", R"(, "sortingLayer": "Gui")", "1", R"(, "sortingOrder": 99)", Red},
         }) {
        Ref<SceneObject> pair = Spawn(fmt::format(R"({{"children": {{
            "A": {{"position": [0, 0, {}], "SpriteRenderer": {{"size": 1, "color": "#ff0000" {}}}}},
            "B": {{"SpriteRenderer": {{"size": 1, "color": "#00ff00" {}}}}}}}}})",
                                                  test.firstPosition, test.firstFields, test.secondFields));
        Draw();
        EXPECT_EQ(At(0, 0), test.front) << test.name;
        // The next pair is spawned at the same spot, so a pair left behind would take part in its
        // sorting.
        pair->DestroyNow();
    }
}

TEST_F(SortingTest, AGroupSortsShadesAndHidesAsOne) {
    // Top's order of 50 counts only against Under, inside the group. To the outside both stand at
    // the group's own order, 0, and so lie behind the green square of order 1. Badge ignores the
    // group and competes with its own 9, which puts it above the green that reaches to x = 2.5.
    Ref<SortingGroup> group = Spawn(R"({"SortingGroup": {}, "children": {
        "Top": {"SpriteRenderer": {"size": 1, "color": "#ff0000", "sortingOrder": 50}},
        "Under": {"SpriteRenderer": {"size": 2, "color": "#0000ff"}},
        "Badge": {"position": [2, 0],
                  "SpriteRenderer": {"size": 1, "color": "#0000ff", "sortingOrder": 9, "ignoresGroups": true}}}})")
                                  ->GetComponent<SortingGroup>();
    Spawn(R"({"SpriteRenderer": {"size": 5, "color": "#00ff00", "sortingOrder": 1}})");
    Draw();
    EXPECT_EQ(At(0, 0), Green);
    EXPECT_EQ(At(2, 0), Blue);

    group->SetSortingOrder(2);
    Draw();
    EXPECT_EQ(At(0, 0), Red);
    // Top ends at x = 0.5 and Under at 1, so this point shows that the whole group came forward
    // and not just its front sprite.
    EXPECT_EQ(At(0.8f, 0), Blue);

    // The group's material shades its members: full emission turns red to white, while Badge,
    // which ignores the group, stays blue.
    group->GetMaterial().SetFloat("_EmissionIntensity", 1);
    Draw();
    EXPECT_EQ(At(0, 0), White);
    EXPECT_EQ(At(2, 0), Blue);

    group->SetEnabled(false);
    Draw();
    EXPECT_EQ(At(0, 0), Green);
}

TEST_F(SortingTest, TheLowerFigureIsInFront) {
    // The squares overlap from y = 0 to 1. The white one is spawned later and would win by
    // hierarchy, so red at 0.5 can only come from its lower position.
    Spawn(R"({"SortingGroup": {"sortsByHeight": true}, "SpriteRenderer": {"size": 2, "color": "#ff0000"}})");
    Spawn(R"({"position": [0, 1], "SortingGroup": {"sortsByHeight": true}, "SpriteRenderer": {"size": 2}})");
    Draw();
    EXPECT_EQ(At(0, 0.5f), Red);
}

// The kept order is sorted again as figures pass one another: a few at a time, one from the back to the front, or all
// of them at once. Each frame must show what a fresh walk and sort of the scene shows.
TEST_F(SortingTest, FiguresThatPassEachOtherAreDrawnAsIfSortedAfresh) {
    constexpr int Count = 120;
    std::vector<Ref<SceneObject>> figures;
    // Figures stand 0.03 apart and are 0.5 wide, so each overlaps many neighbours. The three
    // colour cycles, of 5, 7 and 3, repeat together only after 105 figures, or 3.15 units, so no
    // two that overlap share a colour and a wrong order shows.
    for (int index = 0; index < Count; ++index)
        figures.push_back(Spawn(fmt::format(R"({{"position": [{}, 0], "SortingGroup": {{"sortsByHeight": true}},
            "children": {{"Body": {{"SpriteRenderer": {{"size": 0.5, "color": "#{:02x}{:02x}{:02x}"}}}}}}}})",
                                            -1.8f + 0.03f * static_cast<float>(index), index % 5 * 60, index % 7 * 40,
                                            index % 3 * 120)));
    // The figure stands at that height, and its body where it always is, so that only the order changes.
    const auto standAt = [&](auto height) {
        for (int index = 0; index < Count; ++index) {
            const float y = 0.001f * static_cast<float>(height(index));
            figures[index]->SetPosition({figures[index]->Position().x, y, 0});
            figures[index]->Find("Body")->SetLocalPosition({0, -y, 0});
        }
    };
    struct Case {
        std::string_view name;
        std::function<int(int)> height;
    };
    // The sequence matters, as each case starts from the order the one before it left. In the
    // swap, figure 3 rises to height 5: it passes figure 4 and ties with figure 5, so ties must
    // also come out as in a fresh sort. Height -1 takes the last figure from the very back to the
    // very front.
    const std::vector<Case> cases{
        Case{"in a row", [](int index) { return index; }},
        Case{"neighbours swap", [](int index) { return index % 10 == 3 ? index + 2 : index; }},
        Case{"the last comes to the front", [](int index) { return index == Count - 1 ? -1 : index; }},
        Case{"all turn round", [](int index) { return -index; }},
        Case{"back in a row", [](int index) { return index; }},
    };
    std::vector<Bitmap> shown;
    for (const Case& test : cases) {
        standAt(test.height);
        Draw();
        // A copy is needed, since the second Draw overwrites _frame. The first picture comes from
        // the kept order, the second from a new walk of the same scene.
        const Bitmap kept = _frame;
        Scenes::NoteRearranged();
        Draw();
        ExpectSamePixels(kept, _frame, test.name);
        shown.push_back(kept);
    }
    // The same moves in frames that also walk the scene again: what moved is measured anew all the same.
    for (std::size_t index = 0; index < cases.size(); ++index) {
        standAt(cases[index].height);
        // Here the move and the rearrangement fall in the same frame, unlike above, where the
        // moved figures had been drawn once before the new walk.
        Scenes::NoteRearranged();
        Draw();
        ExpectSamePixels(shown[index], _frame, fmt::format("{}, rearranged", cases[index].name));
    }
}

TEST_F(SortingTest, CamerasDrawTheirOwnLayersInOrderOfDepth) {
    _camera->SetBackgroundColor({0, 0, 1, 1});
    Ref<Camera> gui = Spawn(R"({"position": [100, 0],
        "Camera": {"orthographicSize": 4.8, "depth": 1, "cullingMask": "UI", "clearsBackground": false}})")
                          ->GetComponent<Camera>();
    // This sprite lies at the centre of the second camera's view, so it lands on the same pixels
    // as the world's origin does for the first. The white square below would cover the whole
    // picture if the first camera drew the UI layer; blue at x = 2 proves that it does not.
    Spawn(R"({"layer": "UI", "position": [100, 0], "SpriteRenderer": {"size": 1, "color": "#ff0000"}})");
    Spawn(R"({"layer": "UI", "SpriteRenderer": {"size": 20}})");
    Spawn(R"({"SpriteRenderer": {"size": 2, "color": "#00ff00", "sortingOrder": 5}})");
    Draw();
    // Red has order 0 and green 5, yet red is in front: the camera of greater depth draws later,
    // and sorting orders are not compared across cameras.
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(0.8f, 0), Green);
    EXPECT_EQ(At(2, 0), Blue);

    gui->SetDepth(-1);
    Draw();
    EXPECT_EQ(At(0, 0), Green);
}

TEST_F(SortingTest, ConversionsAgreeWithWhatIsDrawn) {
    // The picture has 100 pixels to a unit and its centre at (270, 480), so x = 1 gives 370 and y
    // = -2 gives 280, counted upwards. The third value is the distance from the camera.
    EXPECT_LT(glm::distance(_camera->WorldToScreenPoint({1, -2, 0}), Vector3(370, 280, 10)), 1e-3f);

    Spawn(R"({"position": [1, -2], "SpriteRenderer": {"size": 0.1}})");
    _camera->GetSceneObject().SetEulerAngles({5, 3, 20});
    for (bool isOrthographic : {true, false}) {
        _camera->SetOrthographic(isOrthographic);
        Draw();
        EXPECT_EQ(At(1, -2), White);

        const Vector3 screen = _camera->WorldToScreenPoint({1, -2, 0});
        // The z kept in screen is what makes the way back possible, as a pixel alone fits a whole
        // line of world points.
        EXPECT_LT(glm::distance(_camera->ScreenToWorldPoint(screen), Vector3(1, -2, 0)), 1e-3f);
        const Ray ray = _camera->ScreenPointToRay(screen);
        // The length of this cross product is the point's distance from the ray's line, scaled by
        // the direction's length, so it is near zero only if the line passes through the point.
        EXPECT_LT(glm::length(glm::cross(Vector3(1, -2, 0) - ray.origin, ray.direction)), 1e-3f);
    }
}

// The draw order is kept between frames: each change below must reach the picture all the same, and a scene that only
// moves is never walked again.
TEST_F(SortingTest, AKeptOrderFollowsEveryChangeOfTheScene) {
    using Change = void (*)(SceneObject& red, SceneObject& green, SceneObject& holder);
    struct Case {
        std::string_view name;
        Change change;
        Pixel front;
    };
    for (const Case& test : {
             Case{"moved nearer", [](SceneObject& red, SceneObject&, SceneObject&) { red.SetPosition({0, 0, -1}); },
                  Red},
             Case{"moved nearer as the scene is rearranged",
                  [](SceneObject& red, SceneObject&, SceneObject&) {
                      red.SetPosition({0, 0, -1});
                      Scenes::NoteRearranged();
                  },
                  Red},
             Case{"sorting order",
                  [](SceneObject& red, SceneObject&, SceneObject&) {
                      red.GetComponent<SpriteRenderer>()->SetSortingOrder(3);
                  },
                  Red},
             Case{"sibling order", [](SceneObject& red, SceneObject&, SceneObject&) { red.SetAsLastSibling(); }, Red},
             Case{"deactivated", [](SceneObject&, SceneObject& green, SceneObject&) { green.SetActive(false); }, Red},
             Case{"disabled",
                  [](SceneObject&, SceneObject& green, SceneObject&) {
                      green.GetComponent<SpriteRenderer>()->SetEnabled(false);
                  },
                  Red},
             Case{"removed",
                  [](SceneObject&, SceneObject& green, SceneObject&) {
                      green.GetComponent<SpriteRenderer>()->DestroyComponent();
                  },
                  Red},
             Case{"moved under a hidden group",
                  [](SceneObject&, SceneObject& green, SceneObject& holder) { green.SetParent(&holder); }, Red},
             Case{"a layer the camera does not see",
                  [](SceneObject&, SceneObject& green, SceneObject&) { green.SetLayer(Layer::None); }, Red},
             Case{"a camera that sees less",
                  [](SceneObject&, SceneObject&, SceneObject&) {
                      // Change is a plain function pointer, so the lambda cannot capture _camera
                      // and reaches the camera through the first root. Neither sprite is on the UI
                      // layer, which leaves the black background.
                      Service<Scenes>().Roots().front()->GetComponent<Camera>()->SetCullingMask(Layer::UI);
                  },
                  Black},
             Case{"added",
                  [](SceneObject&, SceneObject& green, SceneObject&) {
                      // A second renderer on the same object: its order of 9 must bring it in
                      // front of the green one beside it.
                      Ref<SpriteRenderer> blue = green.AddComponent<SpriteRenderer>();
                      blue->SetSize(Vector2(1));
                      blue->SetColor({0, 0, 1, 1});
                      blue->SetSortingOrder(9);
                  },
                  Blue},
         }) {
        // Undoes the case that narrows the mask, or the cases after it would draw nothing.
        _camera->SetCullingMask(Layer::All);
        Ref<SceneObject> pair = Spawn(R"({"children": {
            "Red": {"SpriteRenderer": {"size": 1, "color": "#ff0000"}},
            "Green": {"SpriteRenderer": {"size": 1, "color": "#00ff00"}},
            "Hidden": {"SortingGroup": {"enabled": false}}}})");
        // This frame sets up the order that the change must then overturn; green is in front as
        // the later sibling.
        Draw();
        ASSERT_EQ(At(0, 0), Green) << test.name;
        test.change(*pair->Find("Red"), *pair->Find("Green"), *pair->Find("Hidden"));
        Step();
        Draw();
        EXPECT_EQ(At(0, 0), test.front) << test.name;
        pair->DestroyNow();
    }
}

TEST_F(SortingTest, WhatOnlyMovesDoesNotRearrangeTheScene) {
    Ref<SceneObject> red = Spawn(R"({"SpriteRenderer": {"size": 1, "color": "#ff0000"}})");
    Draw();
    // Read after the first Draw, so that what spawning did to the number is already in it.
    const std::uint64_t arrangement = Service<Scenes>().Arrangement();
    red->SetPosition({2, 0, 0});
    red->GetComponent<SpriteRenderer>()->SetColor({0, 1, 0, 1});
    Step();
    Draw();
    // The new place and colour must both show although the number stays the same, so leaving out
    // the walk must not leave out the update of what moved.
    EXPECT_EQ(At(2, 0), Green);
    EXPECT_EQ(At(0, 0), Black);
    EXPECT_EQ(Service<Scenes>().Arrangement(), arrangement);
}

} // namespace

} // namespace engine
