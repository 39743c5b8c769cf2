/*
 * Checks that a frame made partly by copying records from the frame before comes out the same as
 * one drawn wholly anew. The fixture keeps two lists that take turns, one being filled while the
 * other serves as the source, and a third that is gathered without a source for comparison. Tests
 * change the scene, let ExpectLikeAfresh build and compare, and look at _copied, so that both a
 * stale copy and a needless redrawing fail. The changes of a test form a chain: each starts from
 * what the earlier ones left, so moving or dropping one can upset those after it.
 */
#include <cstring>
#include <functional>
#include <span>

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_queue.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "ui_test.h"

namespace engine {
namespace {

/// Frames gathered as the renderer gathers them, each from the one before, beside the same frame gathered afresh.
class KeptDrawingTest : public UiTest {
protected:
    KeptDrawingTest() {
        // The queue's own check for unnoted changes is off here, as the comparison with a fresh
        // list does that work and one test turns the check on by itself. The switch is static, so
        // the destructor must put it back for the tests that run afterwards.
        DrawQueue::SetChecksKeptRecords(false);
        _atlas.Reset(1024);
    }
    ~KeptDrawingTest() override { DrawQueue::SetChecksKeptRecords(true); }

    /// Gathers the next frame from the last one and afresh, and expects the two to make the same triangles.
    void ExpectLikeAfresh(std::string_view what) {
        // With _frame at 0 the first list is filled from the still empty second one, with 1 the
        // other way round. The source must stay untouched while the new list is built from it.
        DrawList& list = _lists[_frame % 2];
        const DrawList& last = _lists[(_frame + 1) % 2];
        ++_frame;
        list.Begin(Screen::Size());
        _queue.Build(list, &last);
        // Read before BuildAside, so that the number belongs to the build that had a source.
        _copied = _queue.CopiedCount();
        _fresh.Begin(Screen::Size());
        _queue.BuildAside(_fresh);
        ExpectSameTriangles(list, _fresh, what);
    }

    /// A change of the scene, and how many drawables it leaves to be copied.
    struct Change {
        std::string_view what;
        std::function<void()> make;
        int copied;
    };
    /// Makes each change in turn, and expects the frame after it, and the one after that, to be like a gathering
    /// afresh, the first with that many drawables copied.
    void ExpectChanges(std::span<const Change> changes) {
        for (const Change& change : changes) {
            change.make();
            ExpectLikeAfresh(change.what);
            EXPECT_EQ(_copied, change.copied) << change.what;
            // This second frame copies what the first has just drawn, so a record that was drawn
            // rightly but kept wrongly shows up here. Only the triangles are compared; the count
            // of this frame is left open.
            ExpectLikeAfresh(std::string(change.what) + ", a frame later");
        }
    }

    /// The list that ExpectLikeAfresh gathered last.
    const DrawList& Latest() const { return _lists[(_frame + 1) % 2]; }

    static void ExpectSameTriangles(const DrawList& list, const DrawList& fresh, std::string_view what) {
        // The sizes are asserted, as memcmp and the loops below read both lists up to the length
        // of the first. A failed assertion leaves this helper only, not the test that called it.
        ASSERT_EQ(list.Vertices().size(), fresh.Vertices().size()) << what;
        EXPECT_EQ(
            std::memcmp(list.Vertices().data(), fresh.Vertices().data(), list.Vertices().size() * sizeof(PackedVertex)),
            0)
            << what;
        EXPECT_TRUE(std::ranges::equal(list.Indices(), fresh.Indices())) << what;
        ASSERT_EQ(list.Items().size(), fresh.Items().size()) << what;
        for (std::size_t at = 0; at < list.Items().size(); ++at) {
            const DrawItem& mine = list.Items()[at];
            const DrawItem& theirs = fresh.Items()[at];
            // firstVertex and firstIndex are compared too, so a record that lands elsewhere in the
            // new list must have its positions moved along with it.
            EXPECT_TRUE(mine.state == theirs.state && mine.firstVertex == theirs.firstVertex &&
                        mine.vertexCount == theirs.vertexCount && mine.firstIndex == theirs.firstIndex &&
                        mine.indexCount == theirs.indexCount && mine.bounds == theirs.bounds &&
                        mine.cover == theirs.cover)
                << what << ", item " << at;
        }
        ASSERT_EQ(list.Batches().size(), fresh.Batches().size()) << what;
        for (std::size_t at = 0; at < list.Batches().size(); ++at)
            EXPECT_TRUE(list.Batches()[at].state == fresh.Batches()[at].state &&
                        list.Batches()[at].indexCount == fresh.Batches()[at].indexCount)
                << what;
    }

    // Declared before the lists, which are constructed from it: members are initialised in the
    // order they stand in.
    TextureAtlas _atlas;
    std::array<DrawList, 2> _lists{DrawList(_atlas), DrawList(_atlas)};
    DrawList _fresh{_atlas};
    DrawQueue _queue;
    int _frame = 0;
    int _copied = 0;
};

TEST_F(KeptDrawingTest, WhatChangedIsDrawnAgainAndTheRestIsCopiedAsItWas) {
    const Ref<SceneObject> parent = Spawn(R"({"position": [1, 0], "children": {
        "Flag": {"SpriteRenderer": {"sprite": "Flag"}},
        "Disc": {"position": [0, 1, 0.5], "SpriteRenderer": {"sprite": "Disc", "color": "#00ff00"}}}})");
    const Ref<SceneObject> group = Spawn(R"({"position": [-2, 0], "SortingGroup": {}, "children": {
        "A": {"SpriteRenderer": {"sprite": "Disc"}}, "B": {"SpriteRenderer": {"sprite": "Flag", "sortingOrder": 1}}}})");
    const Ref<SceneObject> alone = Spawn(R"({"position": [0, -2], "SpriteRenderer": {"sprite": "Flag"}})");
    // However much is shown on the canvas, it counts as one drawable, so a change to an image, a
    // text or a clip below it takes just one off the count.
    Show(R"("Fade": {"RectTransform": 500, "CanvasGroup": {}, "children": {
                "Panel": {"RectTransform": 300, "Image": {"sprite": "Disc", "color": "#ff0000"}},
                "Window": {"RectTransform": [200, 100], "Mask": {}, "children": {
                    "Text": {"RectTransform": [400, 100], "Label": {"text": "Score"}}}}}},
            "Bar": {"RectTransform": [300, 40], "Image": {"fillAmount": 0.5}})");
    const auto flag = parent->Find("Flag")->GetComponent<SpriteRenderer>();
    const auto disc = parent->Find("Disc")->GetComponent<SpriteRenderer>();

    // Two frames, so that the second has one to copy from.
    ExpectLikeAfresh("first");
    ExpectLikeAfresh("unchanged");
    const int all = _copied;
    // The three sprites alone, the group's two and the canvas.
    EXPECT_EQ(all, 6);

    // With all at 6, all - 2 stands for four copied: a moved parent redraws Flag and Disc, a
    // change to the group's material redraws A and B. Setting a colour or a pose to the value it
    // already has must leave all six copied. Disabling a sprite and enabling it both give five:
    // first it is missing from the frame, then it is back but has no record in the last frame to
    // copy.
    const std::vector<Change> changes{
        {"a parent moves", [&] { parent->SetLocalPosition({1.5f, 0.25f, 0}); }, all - 2},
        {"a sprite is recoloured", [&] { disc->SetColor({0, 0, 1, 1}); }, all - 1},
        {"a sprite turns", [&] { alone->SetLocalEulerAngles({0, 0, 30}); }, all - 1},
        {"another picture", [&] { flag->SetSprite(disc->GetSprite()); }, all - 1},
        {"a flip", [&] { alone->GetComponent<SpriteRenderer>()->SetFlipX(true); }, all - 1},
        {"a size", [&] { disc->SetSize(Vector2(2, 1)); }, all - 1},
        {"a group fades", [&] { group->GetComponent<SortingGroup>()->GetMaterial().fillPhase = 0.5f; }, all - 2},
        {"a material's arc", [&] { flag->GetMaterial().arc = 90; }, all - 1},
        {"the same colour again", [&] { disc->SetColor(disc->GetColor()); }, all},
        {"a pose written as it stands", [&] { alone->SetLocalPosition(alone->LocalPosition()); }, all},
        {"an image is recoloured", [&] { Get<Image>("Fade/Panel")->SetColor({1, 1, 0, 1}); }, all - 1},
        {"a bar fills", [&] { Get<Image>("Bar")->SetFillAmount(0.75f); }, all - 1},
        {"a text", [&] { Get<Label>("Fade/Window/Text")->SetText("Score 12"); }, all - 1},
        {"a clip grows", [&] { Get("Fade/Window")->SetSizeDelta({250, 120}); }, all - 1},
        {"a group above fades", [&] { Get<CanvasGroup>("Fade")->SetAlpha(0.5f); }, all - 1},
        {"a rectangle moves", [&] { Get("Fade/Panel")->SetAnchoredPosition({40, 10}); }, all - 1},
        // A rearrangement keeps the records of the drawables that draw alone, unless they or their groups changed,
        // and of a canvas that finds the same below it.
        {"a sprite is disabled", [&] { flag->SetEnabled(false); }, all - 1},
        {"and enabled", [&] { flag->SetEnabled(true); }, all - 1},
        {"an object is hidden", [&] { Get("Bar")->GetSceneObject().SetActive(false); }, all - 1},
        {"the order changes", [&] { alone->GetComponent<SpriteRenderer>()->SetSortingOrder(-1); }, all},
        {"a sibling moves", [&] { group->Find("A")->SetAsLastSibling(); }, all},
        {"a colour and another order",
         [&] {
             // The new colour costs disc its copy. The sorting order of alone costs nothing, as it
             // decides where a record is placed and not what is in it.
             disc->SetColor({1, 0, 1, 1});
             alone->GetComponent<SpriteRenderer>()->SetSortingOrder(0);
         },
         all - 1},
        {"a group moves above", [&] { parent->AddComponent<SortingGroup>()->GetMaterial().fillPhase = 0.5f; }, all - 2},
        {"nothing, after all that", [] {}, all},
        {"nearer than another", [&] { disc->GetSceneObject().SetLocalPosition({0, 0, -0.5f}); }, all - 1},
        // Only the canvas, which is drawn over all cameras, stays.
        {"the camera moves", [&] { _camera->GetSceneObject().SetLocalPosition({0.5f, 0, -10}); }, 1},
    };
    ExpectChanges(changes);
}

TEST_F(KeptDrawingTest, WhatMovesIsDrawnInItsNewPose) {
    // Arm hangs below Body and Body below the group, so moving the figure has to redraw both
    // sprites although nothing was written to either of them.
    const Ref<SceneObject> figure = Spawn(R"({"position": [1, 0], "SortingGroup": {}, "children": {
        "Body": {"SpriteRenderer": {"sprite": "Flag"}, "children": {
            "Arm": {"position": [0.5, 0], "SpriteRenderer": {"sprite": "Disc", "flipX": true}}}}}})");
    const Ref<SceneObject> arm = figure->Find("Body/Arm");
    // A mask in the shape of its picture, and one that clips to its rectangle.
    Show(R"("Window": {"RectTransform": [200, 100], "Image": {"sprite": "Disc"}, "Mask": {}, "children": {
                "Text": {"RectTransform": [400, 100], "Label": {"text": "Score"}}}},
            "Clip": {"RectTransform": [200, 100], "Mask": {}, "children": {
                "Panel": {"RectTransform": 300, "Image": {"sprite": "Disc"}}}})");
    ExpectLikeAfresh("first");
    ExpectLikeAfresh("unchanged");

    struct Redrawn {
        std::string_view what;
        std::function<void()> make;
        /// How many drawables it has drawn again.
        int drawn;
    };
    const std::vector<Redrawn> changes{
        {"a flipped sprite moves and turns",
         [&] {
             arm->SetLocalPosition({0.6f, 0.1f, 0});
             arm->SetLocalEulerAngles({0, 0, 20});
         },
         1},
        {"the whole figure, in its group", [&] { figure->SetLocalPosition({1.1f, 0.2f, 0}); }, 2},
        {"grows so that another raster suits it", [&] { arm->SetLocalScale(Vector3(4)); }, 1},
        {"moves off screen", [&] { arm->SetLocalPosition({40, 0, 0}); }, 1},
        {"comes back", [&] { arm->SetLocalPosition({0.5f, 0, 0}); }, 1},
        {"a mask and a clip move over what they hold",
         [&] {
             // Both rectangles move in one frame, yet a single drawable is drawn again, as Window
             // and Clip share a canvas. Their contents move with them, so a clip or a mask kept
             // from the last frame would cut in the old place.
             Get("Window")->SetAnchoredPosition({30, 20});
             Get("Clip")->SetAnchoredPosition({-30, -20});
         },
         1},
        {"what they hold moves",
         [&] {
             Get("Window/Text")->SetAnchoredPosition({25, 0});
             Get("Clip/Panel")->SetAnchoredPosition({0, 35});
         },
         1},
    };
    for (const Redrawn& change : changes) {
        // The count of the last frame, before which nothing had changed, is the measure: with
        // Body, Arm and the canvas it is 3, so moving the whole figure must leave 1 copied and
        // moving Arm alone 2.
        const int all = _copied;
        change.make();
        ExpectLikeAfresh(change.what);
        EXPECT_EQ(_copied, all - change.drawn) << change.what;
        ExpectLikeAfresh(std::string(change.what) + ", a frame later");
    }
}

TEST_F(KeptDrawingTest, RecordsCopiedInOneBlockAreCopiedAgainFromWhereTheyLanded) {
    // Alike sprites in a row, which share their look in the list. One of them changes in each frame, so that the
    // others are copied in runs that begin and end elsewhere each time, from a list that was itself copied so.
    std::vector<Ref<SpriteRenderer>> row;
    for (int index = 0; index < 5; ++index)
        row.push_back(
            Spawn(fmt::format(R"({{"position": [{}, 0], "SpriteRenderer": {{"sprite": "Flag"}}}})", index - 2))
                ->GetComponent<SpriteRenderer>());
    ExpectLikeAfresh("first");
    ExpectLikeAfresh("unchanged");
    EXPECT_EQ(_copied, 5);
    for (int frame = 0; frame < 8; ++frame) {
        const std::string what = fmt::format("frame {}", frame);
        // The indices run 0, 3, 1, 4, 2, 0, 3, 1. With 3 redrawn, 0 to 2 form one run and 4
        // another; with 0 redrawn there is a single run. The green part grows with the frame, so
        // that a sprite met again, such as 0 in frame 5 with 0.5, gets a colour it does not have
        // yet.
        row[static_cast<std::size_t>(frame * 3 % 5)]->SetColor({1, 0.1f * static_cast<float>(frame), 0.5f, 1});
        ExpectLikeAfresh(what);
        EXPECT_EQ(_copied, 4) << what;
    }
    ExpectLikeAfresh("all copied");
    EXPECT_EQ(_copied, 5);
}

TEST_F(KeptDrawingTest, ALineOrATrailIsCopiedUntilItsPointsOrLookChange) {
    const Ref<LineRenderer> line = Spawn(R"({"LineRenderer": {"positions": [[-2, 0], [-1, 1], [1, 0]], "width": 0.2,
                                                               "startColor": "#ff0000", "endColor": "#0000ff"}})")
                                       ->GetComponent<LineRenderer>();
    const Ref<LineRenderer> local =
        Spawn(R"({"position": [0, -1], "LineRenderer": {"positions": [[0, 0], [1, 1]], "useWorldSpace": false}})")
            ->GetComponent<LineRenderer>();
    const Ref<SceneObject> bullet = Spawn(R"({"TrailRenderer": {"time": 0.1, "width": 0.2}})");
    const Ref<TrailRenderer> trail = bullet->GetComponent<TrailRenderer>();
    const auto fly = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            bullet->SetPosition(bullet->Position() + Vector3(0.05f, 0.02f, 0));
            Step();
        }
    };
    fly(3);
    ExpectLikeAfresh("first");
    // The trail stands still long enough for its old points to go; it keeps two where it stands, renewed as they go.
    Run(0.3f);
    ExpectLikeAfresh("settled");
    // One more Step without a move: the trail may renew the points it keeps, and that alone must
    // not count as a change.
    Step();
    ExpectLikeAfresh("unchanged");
    EXPECT_EQ(_copied, 3);

    // Equal to the points in the scene text, with the missing z as 0, so setting them changes
    // nothing.
    const std::array<Vector3, 3> same{{{-2, 0, 0}, {-1, 1, 0}, {1, 0, 0}}};
    const std::array<Vector3, 3> bent{{{-2, 0, 0}, {-1, 1.5f, 0}, {1, 0, 0}}};
    // Three drawables stand here: line, local and trail. An entry expects 3 when nothing has to be
    // redrawn and 2 when one of them has. The trail counts as changed both while it grows and
    // while its old points go, and is copied again once it has come to rest.
    const std::vector<Change> changes{
        {"the same points", [&] { line->SetPositions(same); }, 3},
        {"a point moves", [&] { line->SetPositions(bent); }, 2},
        {"a point less", [&] { line->SetPositions(std::span(bent).first(2)); }, 2},
        {"the same colours and width",
         [&] {
             line->SetStartColor(line->StartColor());
             line->SetEndColor(line->EndColor());
             line->SetWidth(line->Width());
         },
         3},
        {"a start colour", [&] { line->SetStartColor({0, 1, 0, 1}); }, 2},
        {"an end colour", [&] { line->SetEndColor({1, 1, 0, 0.5f}); }, 2},
        {"a width", [&] { line->SetWidth(0.3f); }, 2},
        {"a material", [&] { line->GetMaterial().fillPhase = 0.5f; }, 2},
        {"a line in its object's space moves", [&] { local->GetSceneObject().SetPosition({0.5f, -1, 0}); }, 2},
        {"the trail moves on", [&] { fly(2); }, 2},
        {"the trail stops and its old points go", [&] { Run(0.3f); }, 2},
        {"it stands", [&] { Step(6); }, 3},
        {"it is cleared", [&] { trail->Clear(); }, 2},
    };
    ExpectChanges(changes);
}

TEST_F(KeptDrawingTest, ACanvasThatFindsTheSameBelowItKeepsItsRecordOverAGathering) {
    Spawn(R"({"SpriteRenderer": {"sprite": "Flag"}})");
    Show(R"("Panel": {"RectTransform": 300, "Image": {"sprite": "Disc"}, "children": {
                "Text": {"RectTransform": [200, 100], "Label": {"text": "Score"}},
                "Hidden": {"RectTransform": 100, "active": false, "Image": {}},
                "Bare": {"RectTransform": 50}}})");
    ExpectLikeAfresh("first");
    ExpectLikeAfresh("unchanged");
    EXPECT_EQ(_copied, 2);
    Ref<SceneObject> elsewhere;
    SceneObject& panel = Get("Panel")->GetSceneObject();
    // The flag is copied, and the canvas too when it finds the same below it.
    const std::vector<Change> changes{
        {"a sprite spawned elsewhere",
         [&] { elsewhere = Spawn(R"({"position": [1, 1], "SpriteRenderer": {"sprite": "Disc"}})"); }, 2},
        {"and destroyed", [&] { elsewhere->DestroyNow(); }, 2},
        {"an object below it shown", [&] { Get("Panel/Hidden")->GetSceneObject().SetActive(true); }, 1},
        {"and hidden again", [&] { Get("Panel/Hidden")->GetSceneObject().SetActive(false); }, 1},
        {"a graphic below it disabled", [&] { Get<Label>("Panel/Text")->SetEnabled(false); }, 1},
        {"and enabled", [&] { Get<Label>("Panel/Text")->SetEnabled(true); }, 1},
        {"a graphic added below it", [&] { Get("Panel/Bare")->GetSceneObject().AddComponent<Image>(); }, 1},
        {"and taken away",
         [&] {
             // The Step comes between the removal and the gathering, so that the image is gone
             // when the next frame is built.
             Get<Image>("Panel/Bare")->DestroyComponent();
             Step();
         },
         1},
        {"what lies below it reordered", [&] { Get("Panel/Text")->GetSceneObject().SetSiblingIndex(2); }, 1},
        {"an object moved deeper below it",
         [&] {
             Get("Panel/Bare")
                 ->GetSceneObject()
                 .SetParent(Ref<SceneObject>(&Get("Panel/Text")->GetSceneObject()), false);
         },
         1},
        {"an object moved out from below it", [&] { panel.Find("Text/Bare")->SetParent(nullptr, false); }, 1},
    };
    ExpectChanges(changes);
}

// A scene that is rearranged at random in every frame, as a level's characters move, spawn and die: what the queue
// keeps over each gathering (the order, the records it copies) must give what a queue of its own gathers afresh.
TEST_F(KeptDrawingTest, ARearrangedSceneDrawsAsOneGatheredAfresh) {
    // A fixed seed gives the same changes in each run, so a frame named in a failure can be met
    // again. For that the random numbers must be drawn in a fixed order, which holds below because
    // braced lists and declarators are evaluated from left to right.
    RandomStream random(7);
    const Ref<Sprite> disc = Spawn(R"({"active": false, "SpriteRenderer": {"sprite": "Disc"}})")
                                 ->GetComponent<SpriteRenderer>()
                                 ->GetSprite();
    const Ref<SceneObject> world = Spawn("{}");
    std::vector<Ref<SceneObject>> objects;
    const auto pick = [&] {
        // Destroyed objects leave empty refs behind, which are dropped before one is chosen. The
        // upper end of the integer Range is exclusive, so the index stays below the size; the list
        // must not be empty here.
        std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object; });
        return objects[static_cast<std::size_t>(random.Range(0, static_cast<int>(objects.size())))];
    };
    const auto addSprite = [&](SceneObject& object) {
        const Ref<SpriteRenderer> sprite = object.AddComponent<SpriteRenderer>();
        sprite->SetSprite(disc);
        sprite->SetColor({random.Value(), random.Value(), 1, 1});
        sprite->SetSortingOrder(random.Range(-1, 2));
    };
    const auto spawn = [&] {
        // The test for an empty list comes first, as pick needs at least one object. One time in
        // four the new object stands right below world, otherwise below an earlier one, which lets
        // deep trees grow.
        const Ref<SceneObject> parent = objects.empty() || random.Range(0, 4) == 0 ? world : pick();
        const Ref<SceneObject> object = SceneObject::Create("Object", parent);
        object->SetLocalPosition({random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-1.0f, 1.0f)});
        // One in six becomes a group, and of the others three in four get a sprite. The rest stay
        // bare, which gives the changes that add a sprite or a group something to work on.
        if (random.Range(0, 6) == 0)
            object->AddComponent<SortingGroup>();
        else if (random.Range(0, 4) != 0)
            addSprite(*object);
        objects.push_back(object);
    };
    for (int count = 0; count < 40; ++count)
        spawn();
    // And a canvas above them all, whose objects change too.
    Show(R"("A": {"RectTransform": 200, "Image": {"sprite": "Disc"}, "children": {
                "A1": {"RectTransform": [100, 50], "Label": {"text": "7"}},
                "A2": {"RectTransform": 80, "Image": {"color": "#00ff00"}}}},
            "B": {"RectTransform": [300, 100], "Mask": {}, "children": {
                "B1": {"RectTransform": 150, "Image": {"sprite": "Flag"}}}},
            "C": {"RectTransform": 120, "Image": {"color": "#0000ff80"}})");
    std::vector<Ref<SceneObject>> ui;
    for (const char* path : {"A", "A/A1", "A/A2", "B", "B/B1", "C"})
        ui.emplace_back(&Get(path)->GetSceneObject());
    // These are kept apart from objects: no change destroys one of them, so there are no empty
    // refs to drop, and a new parent for one comes from the same list.
    const auto pickUi = [&] { return ui[static_cast<std::size_t>(random.Range(0, static_cast<int>(ui.size())))]; };

    int movedGroups = 0;
    using Change = std::function<void()>;
    // A name goes into the failure message even when its change found nothing to do, say because
    // the chosen object has no sprite.
    const std::pair<const char*, Change> changes[] = {
        {"spawn", spawn},
        {"destroy",
         [&] {
             if (objects.size() > 20)
                 pick()->DestroyNow();
         }},
        {"reparent",
         [&] {
             const Ref<SceneObject> object = pick(), parent = random.Range(0, 3) == 0 ? world : pick();
             // Putting an object below one of its own descendants would close a ring, so such a
             // choice is skipped.
             if (!parent->IsChildOf(object))
                 object->SetParent(parent, random.Range(0, 2) == 0);
         }},
        {"reorder", [&] { pick()->SetSiblingIndex(random.Range(0, 4)); }},
        {"activate", [&] { pick()->SetActive(random.Range(0, 3) != 0); }},
        {"move", [&] { pick()->SetLocalPosition({random.Range(-1.0f, 1.0f), 0, random.Range(-1.0f, 1.0f)}); }},
        {"sort",
         [&] {
             if (const Ref<SpriteRenderer> sprite = pick()->GetComponent<SpriteRenderer>())
                 sprite->SetSortingOrder(random.Range(-1, 2));
         }},
        {"enable",
         [&] {
             if (const Ref<Drawable> drawable = pick()->GetComponent<Drawable>())
                 drawable->SetEnabled(random.Range(0, 3) != 0);
         }},
        {"shake", [&] { _camera->GetSceneObject().SetPosition({random.Range(-0.05f, 0.05f), 0, -10}); }},
        {"activate below the canvas", [&] { pickUi()->SetActive(random.Range(0, 3) != 0); }},
        {"enable below the canvas",
         [&] {
             if (const Ref<Graphic> graphic = pickUi()->GetComponent<Graphic>())
                 graphic->SetEnabled(random.Range(0, 3) != 0);
         }},
        {"reorder below the canvas", [&] { pickUi()->SetSiblingIndex(random.Range(0, 3)); }},
        {"reparent below the canvas",
         [&] {
             const Ref<SceneObject> object = pickUi(), parent = pickUi();
             if (parent != object && !parent->IsChildOf(object))
                 object->SetParent(parent, random.Range(0, 2) == 0);
         }},
        {"move below the canvas",
         [&] {
             pickUi()->GetComponent<RectTransform>()->SetAnchoredPosition(
                 {random.Range(-50.0f, 50.0f), random.Range(-50.0f, 50.0f)});
         }},
        {"add or take a graphic below the canvas",
         [&] {
             const Ref<SceneObject> object = pickUi();
             if (const Ref<Image> image = object->GetComponent<Image>())
                 image->DestroyComponent();
             else if (!object->GetComponent<Graphic>())
                 object->AddComponent<Image>();
         }},
        {"zoom", [&] { _camera->SetOrthographicSize(random.Range(4.6f, 5.0f)); }},
        {"recolour",
         [&] {
             if (const Ref<SpriteRenderer> sprite = pick()->GetComponent<SpriteRenderer>())
                 sprite->SetColor({1, random.Value(), 0, 1});
         }},
        {"add a sprite",
         [&] {
             if (const Ref<SceneObject> object = pick(); !object->GetComponent<Drawable>())
                 addSprite(*object);
         }},
        {"remove a drawable",
         [&] {
             if (const Ref<Drawable> drawable = pick()->GetComponent<Drawable>())
                 drawable->DestroyComponent();
         }},
        {"group",
         [&] {
             if (const Ref<SceneObject> object = pick(); !object->GetComponent<Drawable>())
                 object->AddComponent<SortingGroup>()->GetMaterial().fillPhase = random.Value();
         }},
        // What lies below a group goes into another one above it, in which it stands as deep.
        {"move a group up",
         [&] {
             const auto grouped = std::ranges::find_if(objects, [](const Ref<SceneObject>& object) {
                 return object && object->GetComponent<SortingGroup>();
             });
             if (grouped == objects.end())
                 return;
             Ref<SceneObject> above = (*grouped)->Parent();
             // The walk ends at world at the latest, as objects are only ever put below world or
             // each other. An object that already has a Drawable is passed over; if none without
             // one is left, the change is dropped before anything is removed.
             while (above != world && above->GetComponent<Drawable>())
                 above = above->Parent();
             if (above == world)
                 return;
             (*grouped)->GetComponent<SortingGroup>()->DestroyComponent();
             // Counted only when a group was really moved, so that the end of the test can tell
             // whether this case came up.
             ++movedGroups;
             above->AddComponent<SortingGroup>()->GetMaterial().fillPhase = random.Value();
         }},
    };
    ExpectLikeAfresh("first");
    int copied = 0;
    for (int frame = 0; frame < 150; ++frame) {
        std::string what = fmt::format("frame {}:", frame);
        for (int count = random.Range(1, 4); count > 0; --count) {
            const auto& [name, change] = changes[random.Range(0, static_cast<int>(std::size(changes)))];
            what += std::string(" ") + name;
            change();
        }
        Step();
        ExpectLikeAfresh(what);
        copied += _copied;
        // Another queue numbers the objects anew as it walks them: the kept queue gathers the next frame afresh too,
        // and the frame after that from it again.
        DrawQueue alone;
        DrawList aloneList(_atlas);
        aloneList.Begin(Screen::Size());
        alone.Build(aloneList);
        ExpectSameTriangles(Latest(), aloneList, what + ", beside a queue of its own");
        ExpectLikeAfresh(what + ", gathered afresh");
        // An assertion that failed in the helper does not end the test, so the loop stops by
        // itself at the first frame that differs, and the message names the changes made in it.
        if (HasFailure())
            return;
    }
    // Records were carried over the gatherings.
    EXPECT_GT(copied, 150 * 4);
    EXPECT_GT(movedGroups, 0);
}

/// Draws a number that it never notes as changed.
class Sly : public Drawable {
public:
    float width = 1;

    // A promise that the record may be copied until a change is noted. Writing width breaks it, as
    // a plain field notes nothing.
    bool KeepsRecord() const override { return true; }
    void Draw(DrawList& list, const Material&) override { list.AddQuad({0, 0, width, 1}, {}, {}); }
};

TEST_F(KeptDrawingTest, ACheckFindsAChangeThatWasNotNoted) {
    // Undoes what the fixture's constructor set. The first two frames leave a record that is ready
    // to be copied, and only then does the width change without the queue being told.
    DrawQueue::SetChecksKeptRecords(true);
    Ref<Sly> sly = Spawn("{}")->AddComponent<Sly>();
    ExpectLikeAfresh("first");
    ExpectLikeAfresh("unchanged");
    sly->width = 2;
    // Announced before the build in which the error comes. The comparison in that build must still
    // hold, so the queue has to end up with the wider quad and not with the old copy.
    ExpectError("draws otherwise than it did, but noted no change");
    ExpectLikeAfresh("changed unnoted");
}

} // namespace
} // namespace engine
