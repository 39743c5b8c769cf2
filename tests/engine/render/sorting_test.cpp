#include "engine/render/drawable.h"
#include "render_test.h"

namespace engine {

namespace {

using SortingTest = RenderTest;

TEST_F(SortingTest, LayerThenOrderThenDistanceThenHierarchy) {
    struct Case {
        std::string_view name, firstFields, firstPosition, secondFields;
        Pixel front;
    };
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
        pair->DestroyNow();
    }
}

TEST_F(SortingTest, AGroupSortsShadesAndHidesAsOne) {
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
    EXPECT_EQ(At(0.8f, 0), Blue);

    group->GetMaterial().SetFloat("_EmissionIntensity", 1);
    Draw();
    EXPECT_EQ(At(0, 0), White);
    EXPECT_EQ(At(2, 0), Blue);

    group->SetEnabled(false);
    Draw();
    EXPECT_EQ(At(0, 0), Green);
}

TEST_F(SortingTest, TheLowerFigureIsInFront) {
    Spawn(R"({"SortingGroup": {"sortsByHeight": true}, "SpriteRenderer": {"size": 2, "color": "#ff0000"}})");
    Spawn(R"({"position": [0, 1], "SortingGroup": {"sortsByHeight": true}, "SpriteRenderer": {"size": 2}})");
    Draw();
    EXPECT_EQ(At(0, 0.5f), Red);
}

TEST_F(SortingTest, CamerasDrawTheirOwnLayersInOrderOfDepth) {
    _camera->SetBackgroundColor({0, 0, 1, 1});
    Ref<Camera> gui = Spawn(R"({"position": [100, 0],
        "Camera": {"orthographicSize": 4.8, "depth": 1, "cullingMask": "UI", "clearsBackground": false}})")
                          ->GetComponent<Camera>();
    Spawn(R"({"layer": "UI", "position": [100, 0], "SpriteRenderer": {"size": 1, "color": "#ff0000"}})");
    Spawn(R"({"layer": "UI", "SpriteRenderer": {"size": 20}})");
    Spawn(R"({"SpriteRenderer": {"size": 2, "color": "#00ff00", "sortingOrder": 5}})");
    Draw();
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(0.8f, 0), Green);
    EXPECT_EQ(At(2, 0), Blue);

    gui->SetDepth(-1);
    Draw();
    EXPECT_EQ(At(0, 0), Green);
}

TEST_F(SortingTest, ConversionsAgreeWithWhatIsDrawn) {
    EXPECT_LT(glm::distance(_camera->WorldToScreenPoint({1, -2, 0}), Vector3(370, 280, 10)), 1e-3f);

    Spawn(R"({"position": [1, -2], "SpriteRenderer": {"size": 0.1}})");
    _camera->GetSceneObject().SetEulerAngles({5, 3, 20});
    for (bool isOrthographic : {true, false}) {
        _camera->SetOrthographic(isOrthographic);
        Draw();
        EXPECT_EQ(At(1, -2), White);

        const Vector3 screen = _camera->WorldToScreenPoint({1, -2, 0});
        EXPECT_LT(glm::distance(_camera->ScreenToWorldPoint(screen), Vector3(1, -2, 0)), 1e-3f);
        const Ray ray = _camera->ScreenPointToRay(screen);
        EXPECT_LT(glm::length(glm::cross(Vector3(1, -2, 0) - ray.origin, ray.direction)), 1e-3f);
    }
}

} // namespace

} // namespace engine
