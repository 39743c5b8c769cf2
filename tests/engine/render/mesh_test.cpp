/*
 * Follows meshes from content file to screen: how they are parsed or refused, then how plain and
 * skinned renderers draw them, bound them and hold their materials. The fixture registers small
 * JSON assets, the tests spawn scene objects that name those assets by path, and results are read
 * back as bounds, counters or pixels. At samples the frame that the last Draw captured, so a test
 * that changes the scene has to draw again before it looks. An error that a test provokes is
 * announced with ExpectError before the frames are stepped.
 */
#include "engine/assets/content.h"
#include "engine/render/mesh_renderer.h"
#include "render_test.h"

namespace engine {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A unit square around the origin, whose UVs cover the whole picture.
constexpr std::string_view Square = R"({"class": "Mesh",
    "positions": [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]], "uvs": [[0, 0], [1, 0], [1, 1], [0, 1]],
    "triangles": [0, 1, 2, 0, 2, 3]})";

/// A strip two units tall on two bones: the lower half follows bone 0, the upper half bone 1, and the middle row
/// both.
constexpr std::string_view Strip = R"({"class": "Mesh",
    "positions": [[-0.25, 0], [0.25, 0], [-0.25, 1], [0.25, 1], [-0.25, 2], [0.25, 2]],
    "submeshes": [[0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4]],
    "weights": [[[0, 1]], [[0, 1]], [[0, 0.5], [1, 0.5]], [[0, 0.5], [1, 0.5]], [[1, 1]], [[1, 1]]],
    "bindPoses": [{"position": [0, 0]}, {"position": [0, 1]}]})";

class MeshTest : public RenderTest {
protected:
    MeshTest() {
        AddContent("Meshes/Square.asset", std::string(Square));
        AddContent("Meshes/Strip.asset", std::string(Strip));
        // Names the picture that RenderTest's constructor has added by now, since a base class is
        // constructed first.
        AddContent("Meshes/Flag.asset", R"({"class": "MeshMaterial", "sprite": "Flag"})");
        AddContent("Meshes/White.asset", R"({"class": "MeshMaterial"})");
    }

    /// A skeleton of two bones, the second a unit above the first, and a strip bound to them.
    Ref<SkinnedMeshRenderer> SpawnStrip(std::string_view extra = "") {
        // Doubled braces are literal ones to fmt. The extra text is pasted straight after the
        // renderer's last field, so any fields in it must begin with a comma. Both bones start at
        // their bind poses, (0, 0) and (0, 1), which leaves the strip unbent.
        const Ref<SceneObject> rig = Spawn(fmt::format(R"({{"children": {{
            "root": {{"children": {{"tip": {{"position": [0, 1]}}}}}},
            "Strip": {{"SkinnedMeshRenderer": {{"sharedMesh": "Meshes/Strip", "materials": ["Meshes/White"],
                                               "bones": ["@root", "@root/tip"], "rootBone": "@root"{}}}}}}}}})",
                                                       extra));
        return rig->Find("Strip")->GetComponent<SkinnedMeshRenderer>();
    }
};

TEST_F(MeshTest, BadMeshesAreRefusedWithTheirPlaceAndReason) {
    // Each case pairs a mesh's fields with a part of the message that must come of them. Weights
    // of 0.5 and 0.4 add up to 0.9, while five of 0.2 add up to 1, so there only their number is
    // wrong. 1e39 is past the largest float, about 3.4e38.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("positions": [[0, 0], [1, 0]], "triangles": [0, 1, 1])", "/positions: a mesh needs at least three"},
        {R"("positions": [[0, 0], [1, 0], [0, 1]], "uvs": [[0, 0]], "triangles": [0, 1, 2])", "/uvs: there are 1 UVs"},
        {R"("positions": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1])", "/triangles: 2 indices do not make whole"},
        {R"("positions": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 3])",
         "/triangles/2: index 3 is out of range: the mesh has 3 positions"},
        {R"("positions": [[0, 0], [1, 0], [0, 1]], "submeshes": [[0, 1, 2], [2, -1, 0]])", "/submeshes/1/1: index -1"},
        {R"("positions": [[0, 0], [1, 0], [0, 1]])", "a mesh has either \"triangles\" or \"submeshes\""},
        {R"("positions": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 2], "submeshes": [[0, 1, 2]])", "either"},
        {R"("positions": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 2], "bindPoses": [{}],
            "weights": [[[0, 1]], [[0, 0.5], [0, 0.4]], [[0, 1]]])",
         "/weights/1: the weights add up to 0.9, not 1"},
        {R"("positions": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 2], "bindPoses": [{}, {}],
            "weights": [[[0, 1]], [[2, 1]], [[1, 1]]])",
         "/weights/1/0: bone 2 is out of range: the mesh has 2 bind poses"},
        {R"("positions": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 2], "bindPoses": [{}],
            "weights": [[[0, 1]], [[0, 1]]])",
         "/weights: there are 2 weights for 3 positions"},
        {R"("positions": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 2], "bindPoses": [{}],
            "weights": [[[0, 0.2], [0, 0.2], [0, 0.2], [0, 0.2], [0, 0.2]], [[0, 1]], [[0, 1]]])",
         "/weights/0: expected 1 to 4 items"},
        {R"("positions": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 2], "weights": [[[0, 1]], [[0, 1]], [[0, 1]]])",
         "needs both \"weights\" and \"bindPoses\""},
        {R"("positions": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 2], "bindPoses": [{"scale": 0}],
            "weights": [[[0, 1]], [[0, 1]], [[0, 1]]])",
         "/bindPoses/0: a bind pose must be finite and have no scale of 0"},
        {R"("positions": [[0, 0], [1e39, 0], [0, 1]], "triangles": [0, 1, 2])",
         "/positions/1/0: the number is out of range"},
    };
    for (int i = 0; const auto& [fields, message] : cases) {
        // A path of its own keeps each case from meeting the content of the one before.
        const std::string path = fmt::format("Meshes/Bad{}", i++);
        AddContent(path + ".asset", fmt::format(R"({{"class": "Mesh", {}}})", fields));
        EXPECT_THAT([&] { Load<Mesh>(path); }, ThrowsMessage<ContentError>(HasSubstr(path + ".asset")));
        // Loaded a second time, the file has to fail again, not yield something left over from the
        // first attempt.
        EXPECT_THAT([&] { Load<Mesh>(path); }, ThrowsMessage<ContentError>(HasSubstr(message))) << fields;
    }
}

TEST_F(MeshTest, AMeshIsReadWithItsSubmeshesBoundsAndBindPoses) {
    const Ref<Mesh> strip = Load<Mesh>("Meshes/Strip");
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->SubmeshCount(), 1);
    // Four triangles of three indices: two for the lower half, two for the upper.
    EXPECT_EQ(strip->Triangles(0).size(), 12u);
    EXPECT_EQ(strip->BoneCount(), 2);
    // x runs from -0.25 to 0.25 and y from 0 to 2, hence the centre (0, 1) and the size (0.5, 2).
    EXPECT_EQ(strip->LocalBounds().center, Vector3(0, 1, 0));
    EXPECT_EQ(strip->LocalBounds().size, Vector3(0.5f, 2, 0));
    // A bind matrix takes the mesh into the bone's space.
    EXPECT_EQ(Vector3(strip->BindMatrices()[1] * Vector4(0, 1, 0, 1)), Vector3(0));
    // A mesh without UVs has them all at the picture's corner.
    const Ref<Mesh> square = Load<Mesh>("Meshes/Square");
    EXPECT_FALSE(square->IsSkinned());
    EXPECT_EQ(square->Uvs()[2], Vector2(1, 1));
}

TEST_F(MeshTest, AMeshRendererDrawsItsPictureAndSortsLikeASprite) {
    Spawn(R"({"position": [-1, 0], "MeshFilter": {"mesh": "Meshes/Square"},
              "MeshRenderer": {"materials": ["Meshes/Flag"]}})");
    // The same square in flat green, over a blue sprite that it sorts in front of.
    AddContent("Meshes/Green.asset", R"({"class": "MeshMaterial", "color": "#00ff00"})");
    Spawn(R"({"position": [1, 0], "MeshFilter": {"mesh": "Meshes/Square"},
              "MeshRenderer": {"materials": ["Meshes/Green"], "sortingOrder": 2}})");
    Spawn(R"({"position": [1.5, 0], "SpriteRenderer": {"sprite": "Disc", "color": "#0000ff", "sortingOrder": 1}})");
    Draw();
    // A reach of 0.4 stays inside the square, whose half width is 0.5.
    ExpectFlagAt({-1, 0}, 0.4f);
    // The green square spans x from 0.5 to 1.5 and the disc from 1 to 2. Both hold 1.4, where
    // order 2 wins over 1; 1.7 is the disc's alone, and 0 lies in the gap between the two squares.
    EXPECT_EQ(At(1.4f, 0), Green);
    EXPECT_EQ(At(1.7f, 0), Blue);
    EXPECT_EQ(At(0, 0), Black);
}

TEST_F(MeshTest, ASkinnedMeshFollowsItsBonesAndOnlyReskinsWhenOneMoves) {
    const Ref<SkinnedMeshRenderer> strip = SpawnStrip();
    EXPECT_TRUE(strip->IsBound());
    Ref<SceneObject> tip = strip->Bones()[1];
    // The tip was bound at (0, 1), so this carries it one unit to the right.
    tip->SetLocalPosition({1, 1, 0});
    // The top row moves with the tip, the middle row half as far, the bottom row not at all.
    Bounds bounds = strip->WorldBounds();
    EXPECT_EQ(bounds.Min(), Vector3(-0.25f, 0, 0));
    // The top right corner lies at 0.25 + 1 = 1.25 and the middle one at 0.25 + 0.5 = 0.75; the
    // left edge is still the bottom row's.
    EXPECT_EQ(bounds.Max(), Vector3(1.25f, 2, 0));

    Draw();
    // At height 1.9 the shift is 0.95, between 0.5 at the middle row and 1 at the top, so the
    // strip spans 0.7 to 1.2 there: 1 is inside, 0 outside.
    EXPECT_EQ(At(1, 1.9f), White);
    EXPECT_EQ(At(0, 1.9f), Black);
    EXPECT_EQ(At(0, 0.1f), White);
    // Taken after a draw, so the skinning that the moved tip called for is already counted, and a
    // draw with still bones must add none.
    const int skins = strip->SkinCount();
    Draw();
    EXPECT_EQ(strip->SkinCount(), skins);

    // Moving the whole rig moves the mesh and its bounds.
    strip->Bones()[0]->SetPosition({-2, 0, 0});
    // Asking for the bounds is enough to skin again, with no draw between. The bottom row follows
    // bone 0 alone: -2 - 0.25 = -2.25.
    bounds = strip->WorldBounds();
    EXPECT_EQ(strip->SkinCount(), skins + 1);
    EXPECT_EQ(bounds.Min(), Vector3(-2.25f, 0, 0));
}

TEST_F(MeshTest, SetBoundsAreCarriedByTheRootBone) {
    const Ref<SkinnedMeshRenderer> strip = SpawnStrip(R"(, "localBounds": {"center": [0, 1], "size": [1, 3, 0]})");
    strip->RootBone()->SetPosition({3, 1, 0});
    const Bounds bounds = strip->WorldBounds();
    // The root's move by (3, 1) takes the set centre (0, 1) to (3, 2). The strip's own extent
    // would have that centre too, so it is the size, 1 by 3 and not 0.5 by 2, that tells the set
    // bounds are used.
    EXPECT_EQ(bounds.center, Vector3(3, 2, 0));
    EXPECT_EQ(bounds.size, Vector3(1, 3, 0));
}

TEST_F(MeshTest, BonesThatDoNotFitTheMeshDrawItUnbentAndSaySo) {
    const Ref<SkinnedMeshRenderer> strip = SpawnStrip();
    // Bent before a bone is taken away, so that a strip still skinned would show at x = 1 and not
    // at 0, the reverse of what is checked below.
    strip->Bones()[1]->SetLocalPosition({1, 1, 0});
    strip->SetBones({strip->Bones()[0]});
    // The misfit is known at once, before a step runs.
    EXPECT_FALSE(strip->IsBound());
    ExpectError("needs 2 bones, but it has 1");
    Step();
    // In the renderer's own space, as authored: straight up from the origin.
    Draw();
    EXPECT_EQ(At(0, 1.9f), White);
    EXPECT_EQ(At(1, 1.9f), Black);
    EXPECT_EQ(strip->WorldBounds().size, Vector3(0.5f, 2, 0));
}

TEST_F(MeshTest, ADestroyedBoneUnbindsTheMesh) {
    const Ref<SkinnedMeshRenderer> strip = SpawnStrip();
    Step();
    // No SetBones call follows, so the renderer has to notice by itself that a bone is gone.
    strip->Bones()[1]->Destroy();
    ExpectError("1 of them missing");
    Step(2);
    EXPECT_FALSE(strip->IsBound());
}

TEST_F(MeshTest, OwnMaterialsAreTheRenderersAlone) {
    const Ref<SceneObject> a = Spawn(R"({"MeshFilter": {"mesh": "Meshes/Square"},
                                         "MeshRenderer": {"materials": ["Meshes/White"]}})");
    const Ref<MeshRenderer> renderer = a->GetComponent<MeshRenderer>();
    const Ref<MeshMaterial> shared = renderer->Materials()[0];
    std::vector<Owned<MeshMaterial>> copies;
    copies.push_back(MakeOwned<MeshMaterial>(*shared));
    // The copies are moved in, and from here on the renderer decides how long they live.
    renderer->SetOwnMaterials(std::move(copies));
    const Ref<MeshMaterial> own = renderer->Materials()[0];
    EXPECT_NE(own, shared);
    EXPECT_TRUE(own);
    // Setting shared materials again frees the copy. A Ref does not keep its object alive, so the
    // one to the copy turns false.
    renderer->SetMaterials({shared});
    EXPECT_FALSE(own);
}

} // namespace

} // namespace engine
