/*
 * Checks the helpers that carry a pose or a scale from one rig to another and look bones up by
 * name. Each test spawns a small tree from JSON, makes one call on the converter or fixer and
 * compares local transforms or map entries, so the expected numbers follow directly from the JSON.
 */
#include "framework/scene_kit/rendering/ragdoll_skeleton_converter.h"
#include "framework/scene_kit/rendering/skinned_mesh_renderer_fixer.h"
#include "support/framework_test.h"

namespace framework {
namespace {

using RigHelpersTest = FrameworkTest;

TEST_F(RigHelpersTest, APoseGoesToTheBonesWhoseNamesMatch) {
    // The source bone is "arm". Equals picks the target of that very name; ContainsInTo wants a
    // target name that contains "arm", and the first such child is rig_arm_left; ContainsInFrom
    // wants a target name contained in "arm", which again fits just "arm".
    struct Case {
        const char* checkType;
        bool shouldRename;
        /// Among rig_arm_left, arm and leg.
        int movedBone;
    } cases[] = {
        {"Equals", false, 1},
        {"ContainsInTo", true, 0},
        {"ContainsInFrom", false, 1},
    };
    for (const Case& c : cases) {
        const Ref<RagdollSkeletonConverter> converter = SpawnAs<RagdollSkeletonConverter>(fmt::format(
            R"({{"RagdollSkeletonConverter": {{"fromRagdollRoot": "@From", "toRagdollRoot": "@To",
                "checkType": "{}", "shouldRename": {}}},
                "children": {{"From": {{"children": {{"arm": {{"position": [1, 2, 3], "rotation": [0, 0, 30], "scale": 2}}}}}},
                              "To": {{"children": {{"rig_arm_left": {{}}, "arm": {{}}, "leg": {{"position": [5, 0, 0]}}}}}}}}}})",
            c.checkType, c.shouldRename));
        SceneObject& root = converter->GetSceneObject();
        converter->ChangeRig();
        // Fetched by index, because in the renaming case rig_arm_left is no longer called that.
        const Ref<SceneObject> moved = root.Find("To")->Child(c.movedBone);
        ASSERT_TRUE(moved) << c.checkType;
        ExpectNear(moved->LocalPosition(), {1, 2, 3});
        ExpectNear(moved->LocalScale(), Vector3(2));
        EXPECT_NEAR(moved->LocalEulerAngles().z, 30, 1e-3f);
        // No source bone matches "leg" under any of the three rules, so its position must survive.
        ExpectNear(root.Find("To/leg")->LocalPosition(), {5, 0, 0});
        if (c.shouldRename)
            EXPECT_EQ(root.Find("To")->Child(0)->Name(), "arm");
    }
}

TEST_F(RigHelpersTest, TheScaleOfARootGoesIntoThePositionsBelowIt) {
    const Ref<RagdollSkeletonConverter> converter = SpawnAs<RagdollSkeletonConverter>(
        R"({"RagdollSkeletonConverter": {"toRagdollRoot": "@To"},
            "children": {"To": {"position": [1, 0, 0], "scale": [3, 2, 1], "children": {"a": {"position": [1, 1, 0],
                "children": {"b": {"position": [0, 2, 0]}}}}}}})");
    // The root's scale becomes 1 and the positions are multiplied by 3, on y as well although the
    // y scale is 2: "a" goes from (1, 1) to (3, 3) and "b" from (0, 2) to (0, 6). The root's own
    // position is scaled too.
    converter->FixScale();
    SceneObject& root = *converter->GetSceneObject().Find("To");
    ExpectNear(root.LocalScale(), Vector3(1));
    ExpectNear(root.LocalPosition(), {3, 0, 0});
    ExpectNear(root.Find("a")->LocalPosition(), {3, 3, 0});
    ExpectNear(root.Find("a/b")->LocalPosition(), {0, 6, 0});
}

TEST_F(RigHelpersTest, TheBonesOfASkeletonAreFoundByNameOnce) {
    const Ref<SkinnedMeshRendererFixer> fixer = SpawnAs<SkinnedMeshRendererFixer>(
        R"({"SkinnedMeshRendererFixer": {"skeletonRoot": "@Root", "ignoredBones": ["@Root/tail"]},
            "children": {"Root": {"children": {"spine": {"position": [1, 0, 0], "children": {"hand": {"active": false}}},
                                               "tail": {}, "hand": {}}}}})");
    const auto& bones = fixer->AllBones();
    EXPECT_EQ(bones.size(), 3u);
    EXPECT_TRUE(bones.contains("Root"));
    EXPECT_FALSE(bones.contains("tail"));
    // The hand under "spine" is found first and wins, even though it is inactive.
    EXPECT_EQ(bones.at("hand"), fixer->GetSceneObject().Find("Root/spine/hand"));
    // The map is built once and kept: after the renaming, the bone is still filed under its old
    // name.
    fixer->GetSceneObject().Find("Root/spine")->SetName("back");
    EXPECT_TRUE(fixer->AllBones().contains("spine"));
}

} // namespace
} // namespace framework
