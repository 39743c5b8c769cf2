/*
 * Checks how skinned meshes are moved from one set of bones to another, and that a cloned material
 * is independent of its asset. The skinning tests spawn a five-bone strip, collect bones by name,
 * hand them to a second renderer and then compare bone lists, root bone and bounds. World bounds
 * serve as the probe for bending: with the local bounds cleared they follow the posed vertices, so
 * they show which rig a mesh obeys. The material test renders a frame and reads pixels instead.
 */
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "framework/scene_kit/rendering/material_cloner.h"
#include "framework/scene_kit/rendering/skinned_mesh_renderer_fixer.h"
#include "support/framework_test.h"

namespace framework {
namespace {

/// A chain of five bones a unit apart, and a strip of five rows that each follow one of them.
constexpr std::string_view Chain = R"({"class": "Mesh",
    "positions": [[0, 0], [0.5, 0], [0, 1], [0.5, 1], [0, 2], [0.5, 2], [0, 3], [0.5, 3], [0, 4], [0.5, 4]],
    "triangles": [0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 6, 7, 9, 6, 9, 8],
    "weights": [[[0, 1]], [[0, 1]], [[1, 1]], [[1, 1]], [[2, 1]], [[2, 1]], [[3, 1]], [[3, 1]], [[4, 1]], [[4, 1]]],
    "bindPoses": [{"position": [0, 0]}, {"position": [0, 1]}, {"position": [0, 2]}, {"position": [0, 3]},
                  {"position": [0, 4]}]})";

/// A rig whose bones are named `prefix` 0 to 4, each a unit above the one before.
std::string Rig(std::string_view prefix) {
    // Built from the tip inwards: the empty braces are the children of bone 4, and each pass wraps
    // the result in the bone below. Bone 0 sits at height 0 and the others 1 above their parent,
    // so bone 4 ends up at 4, matching the mesh's bind poses. The result is a map of children, to
    // be placed after a "children" key.
    std::string bones = "{}";
    for (int i = 4; i >= 0; --i)
        bones = fmt::format(R"({{"{}{}": {{"position": [0, {}], "children": {}}}}})", prefix, i, i == 0 ? 0 : 1, bones);
    return bones;
}

class RenderingTest : public FrameworkTest {
protected:
    // Runs before each test body, so the spawned JSON can name these assets; it does so without
    // the .asset ending.
    RenderingTest() {
        AddContent("Meshes/Chain.asset", std::string(Chain));
        AddContent("Meshes/White.asset", R"({"class": "MeshMaterial"})");
    }

    /// A strip bound to a rig of its own, with bones named b0 to b4.
    Ref<SkinnedMeshRenderer> SpawnBound() {
        // The order of "bones" matters: the mesh's weights refer to bones by index, so entry 2 has
        // to be the bone that row 2 follows.
        const Ref<SceneObject> figure = Spawn(fmt::format(R"({{"children": {{
            "Rig": {{"children": {}}},
            "Strip": {{"SkinnedMeshRenderer": {{"sharedMesh": "Meshes/Chain", "materials": ["Meshes/White"],
                "bones": ["@Rig/b0", "@Rig/b0/b1", "@Rig/b0/b1/b2", "@Rig/b0/b1/b2/b3", "@Rig/b0/b1/b2/b3/b4"],
                "rootBone": "@Rig/b0", "localBounds": {{"center": [0, 2], "size": [1, 5, 0]}}}}}}}}}})",
                                                          Rig("b")));
        return figure->Find("Strip")->GetComponent<SkinnedMeshRenderer>();
    }

    // An empty slot becomes an empty string, so a list with gaps keeps its length and can still be
    // compared by position.
    static std::vector<std::string> Names(const std::vector<Ref<SceneObject>>& bones) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& bone : bones)
            names.push_back(bone ? bone->Name() : "");
        return names;
    }
};

TEST_F(RenderingTest, BonesAreTheRootAndItsActiveDescendantsByFirstName) {
    const Ref<SceneObject> root = Spawn(R"({"name": "hips", "children": {
        "spine": {"children": {"hand": {"children": {"tip": {}}}, "off": {"active": false, "children": {"x": {}}}}},
        "leg": {"children": {"hand": {}}}, "tail": {}}})");
    // "off" is inactive, which also keeps its child "x" out of the map. Two bones are called
    // "hand", and the one under "spine" wins because it is met first.
    const BoneMap all = SkinnedMeshRendererUtils::GetBones(*root);
    std::vector<std::string> names;
    for (const auto& [name, bone] : all)
        names.push_back(name);
    EXPECT_THAT(names, testing::ElementsAre("hand", "hips", "leg", "spine", "tail", "tip"));
    EXPECT_EQ(all.at("hand"), root->Find("spine/hand"));

    // Bones in the second argument are passed over one by one, not with their subtrees. With
    // spine/hand left out, the name falls to leg/hand, yet "tip", a child of the ignored hand, is
    // still found.
    const BoneMap some = SkinnedMeshRendererUtils::GetBones(*root, {root->Find("tail"), root->Find("spine/hand")});
    EXPECT_FALSE(some.contains("tail"));
    EXPECT_EQ(some.at("hand"), root->Find("leg/hand"));
    EXPECT_TRUE(some.contains("tip"));
}

TEST_F(RenderingTest, ReplacingBonesFromAMapThatLacksOneLeavesFourAndTheMeshUnbent) {
    const Ref<SkinnedMeshRenderer> origin = SpawnBound();
    const Ref<SceneObject> other = Spawn(R"({"children": )" + Rig("b") + "}");
    BoneMap bones = SkinnedMeshRendererUtils::GetBones(*other);
    // With "b2" missing from the map, ReplaceBones drops the entry instead of leaving a gap. The
    // later bones move up, so index 2 now holds b3.
    bones.erase("b2");
    const Ref<SkinnedMeshRenderer> target =
        Spawn(R"({"SkinnedMeshRenderer": {"sharedMesh": "Meshes/Chain", "materials": ["Meshes/White"]}})")
            ->GetComponent<SkinnedMeshRenderer>();
    SkinnedMeshRendererUtils::ReplaceBones(*target, *origin, bones);
    EXPECT_THAT(Names(target->Bones()), testing::ElementsAre("b0", "b1", "b3", "b4"));
    EXPECT_EQ(target->Bones()[2], other->Find("b0/b1/b2/b3"));
    EXPECT_EQ(target->LocalBounds()->size, Vector3(1, 5, 0));

    // The error has to be announced before the step that raises it.
    ExpectError("needs 5 bones, but it has 4");
    Step();
    EXPECT_FALSE(target->IsBound());
    // Unbent, it stands in its own object's space however the other rig moves.
    other->SetPosition({3, 0, 0});
    // Without local bounds the box comes from the vertices: x from 0 to 0.5 and y from 0 to 4, so
    // the centre is (0.25, 2). Had the mesh followed the rig moved by 3, the centre would lie at x
    // = 3.25.
    target->SetLocalBounds(std::nullopt);
    EXPECT_EQ(target->WorldBounds().center, Vector3(0.25f, 2, 0));
}

TEST_F(RenderingTest, FixRebindsASecondMeshToAnotherSkeletonByBoneNames) {
    // The numbered placeholder {0} puts the same rig in twice, under Origin and under Skeleton.
    // The bones of both therefore share their names, and names are what Fix matches by.
    const Ref<SceneObject> scene = Spawn(fmt::format(R"({{"children": {{
        "Origin": {{"children": {{"Rig": {{"children": {0}}},
            "Strip": {{"SkinnedMeshRenderer": {{"sharedMesh": "Meshes/Chain", "materials": ["Meshes/White"],
                "bones": ["@Origin/Rig/b0", "@Origin/Rig/b0/b1", "@Origin/Rig/b0/b1/b2", "@Origin/Rig/b0/b1/b2/b3",
                          "@Origin/Rig/b0/b1/b2/b3/b4"],
                "localBounds": {{"center": [0, 2], "size": [1, 5, 0]}}}}}}}}}},
        "Skeleton": {{"position": [5, 0], "children": {0}}},
        "Copy": {{"SkinnedMeshRenderer": {{"sharedMesh": "Meshes/Chain", "materials": ["Meshes/White"]}}}}}},
        "SkinnedMeshRendererFixer": {{"skeletonRoot": "@Skeleton", "targetRenderer": "@Copy",
                                      "originRenderer": "@Origin/Strip"}}}})",
                                                     Rig("b")));
    const Ref<SkinnedMeshRenderer> copy = scene->Find("Copy")->GetComponent<SkinnedMeshRenderer>();
    const Ref<SceneObject> skeleton = scene->Find("Skeleton");
    SkinnedMeshRendererFixer& fixer = *scene->GetComponent<SkinnedMeshRendererFixer>();
    fixer.Fix();
    EXPECT_TRUE(copy->IsBound());
    EXPECT_THAT(Names(copy->Bones()), testing::ElementsAre("b0", "b1", "b2", "b3", "b4"));
    EXPECT_TRUE(copy->Bones()[4]->IsChildOf(skeleton));
    // The root bone becomes the skeleton root itself, not b0. The copied bounds are measured from
    // it, so their centre (0, 2) lands at (5, 2) in the world.
    EXPECT_EQ(copy->RootBone(), skeleton);
    EXPECT_EQ(copy->LocalBounds()->size, Vector3(1, 5, 0));
    EXPECT_EQ(copy->WorldBounds().center, Vector3(5, 2, 0));

    // The copy bends with its new skeleton alone.
    copy->SetLocalBounds(std::nullopt);
    const Ref<SkinnedMeshRenderer> origin = scene->Find("Origin/Strip")->GetComponent<SkinnedMeshRenderer>();
    origin->SetLocalBounds(std::nullopt);
    // Moves the top bone one unit to the right of its place. The copy's top row then reaches x = 5
    // + 0.5 + 1 = 6.5, while the origin's stays at 0.5.
    skeleton->Find("b0/b1/b2/b3/b4")->SetLocalPosition({1, 1, 0});
    EXPECT_EQ(copy->WorldBounds().Max(), Vector3(6.5f, 4, 0));
    EXPECT_EQ(origin->WorldBounds().Max(), Vector3(0.5f, 4, 0));

    // Bounds alone can be copied again after a change.
    origin->SetLocalBounds(Bounds{{0, 2, 0}, {1, 6, 0}});
    // The copy's own bounds were cleared above, so a value here can only have come from this call.
    fixer.FixBounds();
    ASSERT_TRUE(copy->LocalBounds());
    EXPECT_EQ(copy->LocalBounds()->size, Vector3(1, 6, 0));
}

TEST_F(RenderingTest, AFixerWithoutATargetTakesItsOwnRendererAndGivesItTheOriginsMesh) {
    const Ref<SceneObject> scene = Spawn(R"({"children": {
        "Origin": {"SkinnedMeshRenderer": {"sharedMesh": "Meshes/Chain", "materials": ["Meshes/White"],
                                           "localBounds": {"center": [0, 2], "size": [1, 5, 0]}}},
        "Copy": {"SkinnedMeshRenderer": {"materials": ["Meshes/White"]},
                 "SkinnedMeshRendererFixer": {"originRenderer": "@Origin"}},
        "Alone": {"SkinnedMeshRenderer": {"sharedMesh": "Meshes/Chain"}, "SkinnedMeshRendererFixer": {}}}})");
    const Ref<SkinnedMeshRenderer> copy = scene->Find("Copy")->GetComponent<SkinnedMeshRenderer>();
    // The copy was spawned without a mesh and Fix is not called here, so the fixer has assigned
    // the mesh by the time Spawn returns.
    EXPECT_EQ(copy->SharedMesh(), Load<Mesh>("Meshes/Chain"));
    // Without an origin, the fixer leaves its renderer's mesh alone.
    EXPECT_EQ(scene->Find("Alone")->GetComponent<SkinnedMeshRenderer>()->SharedMesh(), Load<Mesh>("Meshes/Chain"));
    // The bounds are copied by a separate call that needs no skeleton, just an origin renderer.
    scene->Find("Copy")->GetComponent<SkinnedMeshRendererFixer>()->FixBounds();
    ASSERT_TRUE(copy->LocalBounds());
    EXPECT_EQ(copy->LocalBounds()->size, Vector3(1, 5, 0));
}

TEST_F(RenderingTest, ReplacingTheRootBoneTakesTheLastBoneOfEachNameAndEmptiesTheRest) {
    const Ref<SceneObject> scene = Spawn(R"({"children": {
        "Old": {"children": {"b0": {"children": {"b1": {}}}, "gone": {}}},
        "Skeleton": {"children": {"b0": {"children": {"b1": {}}}, "more": {"children": {"b1": {}}}}},
        "Copy": {"SkinnedMeshRenderer": {"bones": ["@Old/b0", "@Old/b0/b1", "@Old/gone"]}}},
        "SkinnedMeshRendererFixer": {"skeletonRoot": "@Skeleton", "targetRenderer": "@Copy",
                                     "ignoredBones": ["@Skeleton/more"]}})");
    SkinnedMeshRendererFixer& fixer = *scene->GetComponent<SkinnedMeshRendererFixer>();
    // Unlike ReplaceBones, this keeps a slot for every old bone: "gone" has no namesake under
    // Skeleton, so its slot turns empty and the list stays 3 long.
    fixer.ReplaceRootBone();
    const std::vector<Ref<SceneObject>>& bones = scene->Find("Copy")->GetComponent<SkinnedMeshRenderer>()->Bones();
    ASSERT_EQ(bones.size(), 3u);
    EXPECT_EQ(bones[0], scene->Find("Skeleton/b0"));
    // Skeleton has two bones named b1, and the later one is taken although its parent "more" is in
    // ignoredBones. AllBones, checked below, gives the other one.
    EXPECT_EQ(bones[1], scene->Find("Skeleton/more/b1"));
    EXPECT_TRUE(bones[2].IsEmpty());
    // The bone map leaves out what is ignored, and keeps the first of a name.
    EXPECT_FALSE(fixer.AllBones().contains("more"));
    EXPECT_EQ(fixer.AllBones().at("b1"), scene->Find("Skeleton/b0/b1"));
}

TEST_F(RenderingTest, AClonedMaterialChangesItsOwnObjectAlone) {
    AddContent("Meshes/Square.asset",
               R"({"class": "Mesh", "positions": [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]],
                                          "triangles": [0, 1, 2, 0, 2, 3]})");
    // An orthographic size of 4.8 is half the height of the view, which gives the 9.6 units used
    // for the pixel positions below.
    Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographicSize": 4.8, "cullingMask": "Default"}})");
    const auto square = [&](float x, std::string_view extra) {
        return Spawn(fmt::format(R"({{"position": [{}, 0], "MeshFilter": {{"mesh": "Meshes/Square"}},
                                     "MeshRenderer": {{"materials": ["Meshes/White"]}}{}}})",
                                 x, extra))
            ->GetComponent<MeshRenderer>();
    };
    // Both squares name the same asset. They are one unit wide and centred at -1 and 1, so they do
    // not touch and each can be sampled at its middle.
    const Ref<MeshRenderer> plain = square(-1, ""), cloned = square(1, R"(, "MaterialCloner": {})");
    EXPECT_EQ(plain->Materials()[0], Load<MeshMaterial>("Meshes/White"));
    EXPECT_NE(cloned->Materials()[0], plain->Materials()[0]);
    // The colour goes to the clone. Were the material shared, the left square and the loaded asset
    // checked at the end would turn red too.
    cloned->Materials()[0]->SetColor({1, 0, 0, 1});

    const Bitmap frame = Capture();
    // 540 x 960 pixels over 9.6 units: 100 to the unit, with the origin in the middle.
    const auto at = [&](float x) { return frame.At(270 + static_cast<int>(x * 100), 480); };
    EXPECT_EQ(at(1), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(at(-1), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(Load<MeshMaterial>("Meshes/White")->GetColor(), Color::White());
}

} // namespace
} // namespace framework
