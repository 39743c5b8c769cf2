#include <cstring>

#include "engine/animation/animation_clip.h"
#include "engine/animation/pose_mixer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class PoseMixerTest : public EngineTest {};

TEST_F(PoseMixerTest, LayersFadeFromTheFrozenPoseAndAgreeWithAWholeMixBitForBit) {
    AddContent("Test/Left.asset", R"({"class": "AnimationClip", "tracks": {"a": {"x": [2, 4]}, "b": {"y": 3}}})");
    AddContent("Test/Right.asset", R"({"class": "AnimationClip", "tracks": {"b": {"x": [1, 5]}}})");
    AddContent("Test/Down.asset", R"({"class": "AnimationClip", "tracks": {"b": {"x": -2}, "a": {"scaleX": -1}}})");
    AddContent("Test/Zero.asset", R"({"class": "AnimationClip", "tracks": {"b": {"x": -0.0}}})");
    // One rig is mixed as each step says, the other always whole.
    struct Rig {
        Ref<SceneObject> a, b;
        PoseMixer mixer;
        std::array<PoseMixer::BoundClip, 4> clips;
    };
    std::array<Rig, 2> rigs;
    for (Rig& rig : rigs) {
        const Ref<SceneObject> root =
            Spawn(R"({"children": {"a": {"position": [1, 1]}, "b": {"position": [-0.0, 2]}}})");
        rig.a = root->Find("a");
        rig.b = root->Find("b");
        for (int clip = 0; const std::string name : {"Test/Left", "Test/Right", "Test/Down", "Test/Zero"})
            rig.clips[clip++] = rig.mixer.Bind(*Load<AnimationClip>(name), *root);
        rig.mixer.SetLayerCount(1);
    }
    enum { Left, Right, Down, Zero };

    struct Step {
        int clip;
        float time;
        bool inFull;
        Vector3 a, b;
        /// Below 1, the pose is frozen first and faded in from there.
        float fade = 1;
        bool freezes = false;
    };
    const std::vector<Step> steps{
        {Left, 0.5f, true, {4, 1, 0}, {-0.0f, 5, 0}},
        // Another clip, with no freeze, over a current pose that a whole mix made.
        {Right, 0.5f, false, {1, 1, 0}, {3, 2, 0}},
        {Left, 0, false, {2, 1, 0}, {1.5f, 3.5f, 0}, 0.5f, true},
        {Right, 1, false, {1.5f, 1, 0}, {3.25f, 2.75f, 0}, 0.5f, true},
        {Right, 1, false, {1, 1, 0}, {5, 2, 0}},
        {Left, 0, false, {3, 1, 0}, {0, 5, 0}},
        {Right, 0, true, {1, 1, 0}, {1, 2, 0}},
        {Down, 0, false, {1, 1, 0}, {-2, 2, 0}, 1, true},
        // A keyed negative zero over what is left of a negative value stays negative.
        {Zero, 0, false, {1, 1, 0}, {-0.0f, 2, 0}, 1, true},
        // A faded out pose whose values were negative leaves negative zeros, which add nothing to the setup's.
        {Left, 1, false, {5, 1, 0}, {-0.0f, 5, 0}, 1, true},
        {Left, 0.5f, false, {4, 1, 0}, {-0.0f, 5, 0}},
        {Right, 0, false, {1, 1, 0}, {1, 2, 0}},
    };
    const auto bits = [](const Rig& rig) {
        std::array<float, 4> values{rig.a->Offset().x, rig.a->LocalScale().x, rig.b->Offset().x, rig.b->Offset().y};
        std::array<std::uint32_t, 4> all{};
        std::memcpy(all.data(), values.data(), sizeof(values));
        return all;
    };
    for (int at = 0; const Step& step : steps) {
        for (int rig = 0; rig < 2; ++rig) {
            if (step.freezes)
                rigs[rig].mixer.FreezeLayer(0);
            rigs[rig].mixer.Mix(0, rigs[rig].clips[step.clip], step.time, step.fade, 1, rig == 1 || step.inFull);
            rigs[rig].mixer.Write(false);
        }
        EXPECT_EQ(rigs[0].a->Offset(), step.a) << "step " << at;
        EXPECT_EQ(rigs[0].b->Offset(), step.b) << "step " << at;
        EXPECT_EQ(std::signbit(rigs[0].b->Offset().x), std::signbit(step.b.x)) << "step " << at;
        EXPECT_EQ(bits(rigs[0]), bits(rigs[1])) << "step " << at;
        ++at;
    }
}

} // namespace
} // namespace engine
