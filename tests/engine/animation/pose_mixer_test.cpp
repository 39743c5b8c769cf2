#include "engine/animation/animation_clip.h"
#include "engine/animation/pose_mixer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class PoseMixerTest : public EngineTest {};

TEST_F(PoseMixerTest, AClipThatFollowsAnotherWithoutAFreezeLeavesWhatItDoesNotKeyAtTheSetup) {
    AddContent("Test/Left.asset", R"({"class": "AnimationClip", "tracks": {"a": {"x": [2, 4]}, "b": {"y": 3}}})");
    AddContent("Test/Right.asset", R"({"class": "AnimationClip", "tracks": {"b": {"x": [1, 5]}}})");
    const Ref<SceneObject> root = Spawn(R"({"children": {"a": {"position": [1, 1]}, "b": {"position": [-0.0, 2]}}})");
    const Ref<SceneObject> a = root->Find("a"), b = root->Find("b");
    PoseMixer mixer;
    const PoseMixer::BoundClip left = mixer.Bind(*Load<AnimationClip>("Test/Left"), *root);
    const PoseMixer::BoundClip right = mixer.Bind(*Load<AnimationClip>("Test/Right"), *root);
    mixer.SetLayerCount(1);

    // Each step mixes the whole pose, or only what its clip keys; both must give the same values, bit for bit, and
    // leave the same pose to fade from.
    struct Step {
        const PoseMixer::BoundClip* clip;
        float time;
        bool inFull;
        Vector3 a, b;
        /// Freezes the pose first and fades in halfway from there.
        bool fades = false;
    };
    const std::vector<Step> steps{
        {&left, 0.5f, true, {4, 1, 0}, {0, 5, 0}},
        {&right, 0.5f, false, {1, 1, 0}, {3, 2, 0}},
        {&left, 0, false, {2, 1, 0}, {1.5f, 3.5f, 0}, true},
        {&right, 1, false, {1.5f, 1, 0}, {3.25f, 2.75f, 0}, true},
        {&right, 1, false, {1, 1, 0}, {5, 2, 0}},
        {&left, 0, false, {3, 1, 0}, {0, 5, 0}},
        {&right, 0, true, {1, 1, 0}, {1, 2, 0}},
        {&left, 1, false, {5, 1, 0}, {0, 5, 0}},
    };
    for (const Step& step : steps) {
        if (step.fades)
            mixer.FreezeLayer(0);
        mixer.Mix(0, *step.clip, step.time, step.fades ? 0.5f : 1, 1, step.inFull);
        mixer.Write(false);
        EXPECT_EQ(a->Offset(), step.a) << step.time;
        EXPECT_EQ(b->Offset(), step.b) << step.time;
    }
    // What no clip keys adds a zero, as a whole mix does: the setup's negative zero becomes a positive one.
    EXPECT_FALSE(std::signbit(b->Offset().x));
}

} // namespace
} // namespace engine
