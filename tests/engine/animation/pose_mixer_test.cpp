#include <algorithm>
#include <cstring>
#include <random>

#include "engine/animation/animation_clip.h"
#include "engine/animation/pose_mixer.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class PoseMixerTest : public EngineTest {
protected:
    /// A root whose children o0, o1 and on stand in a row, each at x = its number.
    Ref<SceneObject> SpawnRow(int count) {
        std::string tree = R"({"children": {)";
        for (int i = 0; i < count; ++i)
            tree += fmt::format(R"({}"o{}": {{"position": [{}, 0]}})", i ? ", " : "", i, i);
        return Spawn(tree + "}}");
    }
};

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

// Nine channels, so that a write goes over two groups of four and one more: in each round one of them changes while
// the others keep their values, and other code writes over all of them before every write.
TEST_F(PoseMixerTest, AWriteSetsExactlyTheChannelsWhoseValueChanged) {
    constexpr int Count = 9;
    const Ref<SceneObject> root = SpawnRow(Count);
    PoseMixer mixer;
    std::vector<PoseMixer::BoundClip> clips;
    for (int moving = 0; moving < Count; ++moving) {
        std::string tracks;
        for (int i = 0; i < Count; ++i)
            tracks += fmt::format(R"({}"o{}": {{"x": {}}})", i ? ", " : "", i, i == moving ? "[1, 2]" : "1");
        const std::string path = fmt::format("Test/Moves{}.asset", moving);
        AddContent(path, R"({"class": "AnimationClip", "tracks": {)" + tracks + "}}");
        clips.push_back(mixer.Bind(*Load<AnimationClip>(path.substr(0, path.size() - 6)), *root));
    }
    mixer.SetLayerCount(1);

    std::array<float, Count> written{};
    for (int i = 0; i < Count; ++i)
        written[i] = static_cast<float>(i);
    for (int moving = 0; moving < Count; ++moving) {
        for (const float time : {0.0f, 1.0f, 1.0f, 0.0f, 0.5f}) {
            mixer.Mix(0, clips[moving], time, 1, 1);
            for (int i = 0; i < Count; ++i)
                root->Find(fmt::format("o{}", i))->SetOffset({100, 0, 0});
            mixer.Write(false);
            for (int i = 0; i < Count; ++i) {
                const float mixed = static_cast<float>(i) + (i == moving ? 1 + time : 1);
                const bool isWritten = mixed != written[i];
                written[i] = mixed;
                EXPECT_EQ(root->Find(fmt::format("o{}", i))->Offset().x, isWritten ? mixed : 100)
                    << "channel " << i << ", moving " << moving << ", time " << time;
            }
        }
    }
}

// Seventy channels, so that they take more than one word of bits, and clips that key a few of them each: a channel
// that a clip left away from its setup value is set back by the next write even when no mix touches it, and one that
// keeps the value written last is not written again, however often the same clip is mixed.
TEST_F(PoseMixerTest, AWriteSetsBackWhatTheLastClipLeftAndOnlyThat) {
    constexpr int Count = 70;
    const Ref<SceneObject> root = SpawnRow(Count);
    PoseMixer mixer;
    const std::vector<std::vector<int>> keyed{{3, 65, 69}, {5}, {3, 64}, {}, {0, 63, 64, 69}};
    std::vector<PoseMixer::BoundClip> clips;
    for (size_t clip = 0; clip < keyed.size(); ++clip) {
        std::string tracks;
        for (const int i : keyed[clip])
            tracks += fmt::format(R"({}"o{}": {{"x": [1, 3]}})", tracks.empty() ? "" : ", ", i);
        const std::string path = fmt::format("Test/Few{}", clip);
        AddContent(path + ".asset", R"({"class": "AnimationClip", "tracks": {)" + tracks + "}}");
        clips.push_back(mixer.Bind(*Load<AnimationClip>(path), *root));
    }
    mixer.SetLayerCount(1);

    std::array<float, Count> written{};
    for (int i = 0; i < Count; ++i)
        written[i] = static_cast<float>(i);
    const std::vector<std::pair<int, float>> mixes{{0, 0},    {0, 0}, {0, 0.5f}, {1, 0},    {1, 0}, {3, 0},
                                                   {2, 1},    {2, 1}, {0, 1},    {4, 0.5f}, {3, 0}, {3, 0},
                                                   {4, 0.5f}, {4, 1}, {1, 0.5f}, {2, 0}};
    for (int at = 0; const auto& [clip, time] : mixes) {
        mixer.Mix(0, clips[clip], time, 1, 1);
        for (int i = 0; i < Count; ++i)
            root->Find(fmt::format("o{}", i))->SetOffset({100, 0, 0});
        mixer.Write(false);
        for (int i = 0; i < Count; ++i) {
            const bool isKeyed = std::ranges::find(keyed[clip], i) != keyed[clip].end();
            const float mixed = static_cast<float>(i) + (isKeyed ? 1 + 2 * time : 0);
            const bool isWritten = mixed != written[i];
            written[i] = mixed;
            ASSERT_EQ(root->Find(fmt::format("o{}", i))->Offset().x, isWritten ? mixed : 100)
                << "channel " << i << " after mix " << at;
        }
        ++at;
    }
}

// Many frames of two layers that change clips, freeze, fade and weigh as an animator's do, with negative zeros, a
// channel keyed twice and a clip that keys nothing: one rig mixes as it may, the other always whole, and every
// value written must be the same bit for bit.
TEST_F(PoseMixerTest, ManyFramesOfLayersMixAsAWholeMixDoes) {
    AddContent("Test/Plain.svg", R"(<svg viewBox="0 0 8 8" width="8" height="8"></svg>)");
    AddContent("Test/Sway.asset",
               R"({"class": "AnimationClip", "loop": true, "tracks": {"a": {"x": [0, 2, -1, 0], "scaleX": [1, 1.5, 1]},
                   "b": {"y": [-0.0, 1, -0.0], "x": [0, -2]}}})");
    AddContent("Test/Flip.asset",
               R"({"class": "AnimationClip", "tracks": {"a": {"scale": -1, "scaleX": [2, 3]}, "b": {"active": false,
                   "x": -0.0}, "c": {"alpha": [1, 0]}}})");
    AddContent(
        "Test/Tint.asset",
        R"({"class": "AnimationClip", "tracks": {"c": {"red": [0.2, 1], "alpha": [1, 0.5]}, "a": {"y": -0.0}}})");
    AddContent("Test/None.asset", R"({"class": "AnimationClip", "tracks": {}})");
    struct Rig {
        Ref<SceneObject> a, b, c;
        PoseMixer mixer;
        std::array<PoseMixer::BoundClip, 4> clips;
    };
    // Negative zeros come from the keys alone, or from the setup pose too.
    for (const std::string_view tree : {R"({"children": {"a": {"position": [1, 0]}, "b": {"position": [0, 2]},
            "c": {"SpriteRenderer": {"sprite": "Test/Plain"}}}})",
                                        R"({"children": {"a": {"position": [1, -0.0]}, "b": {"position": [-0.0, 0]},
            "c": {"SpriteRenderer": {"sprite": "Test/Plain"}}}})"}) {
        std::array<Rig, 2> rigs;
        for (Rig& rig : rigs) {
            const Ref<SceneObject> root = Spawn(std::string(tree));
            rig.a = root->Find("a");
            rig.b = root->Find("b");
            rig.c = root->Find("c");
            for (int clip = 0; const std::string name : {"Test/Sway", "Test/Flip", "Test/Tint", "Test/None"})
                rig.clips[clip++] = rig.mixer.Bind(*Load<AnimationClip>(name), *root);
            rig.mixer.SetLayerCount(2);
        }
        const auto bits = [](const Rig& rig) {
            const Color color = rig.c->GetComponent<SpriteRenderer>()->GetColor();
            const std::array<float, 7> values{rig.a->Offset().x,     rig.a->Offset().y, rig.a->LocalScale().x,
                                              rig.a->LocalScale().y, rig.b->Offset().x, rig.b->Offset().y,
                                              color.a + color.r};
            std::array<std::uint32_t, 8> all{};
            std::memcpy(all.data(), values.data(), sizeof(values));
            all[7] = rig.b->IsActiveSelf();
            return all;
        };

        std::mt19937 random(7);
        const auto pick = [&](std::initializer_list<float> choices) {
            return *(choices.begin() + std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random));
        };
        struct Layer {
            int clip = 3;
            float fade = 1;
        };
        std::array<Layer, 2> layers;
        for (int frame = 0; frame < 3000; ++frame) {
            std::array<bool, 2> freezes{};
            std::array<float, 2> times{}, weights{};
            for (size_t layer = 0; layer < 2; ++layer) {
                // Now and then a layer enters another clip and fades into it; otherwise its fade goes on.
                if (std::uniform_int_distribution(0, 9)(random) == 0) {
                    freezes[layer] = true;
                    layers[layer] = {std::uniform_int_distribution(0, 3)(random), pick({0, 0.25f, 1})};
                } else {
                    layers[layer].fade = std::min(1.0f, layers[layer].fade + pick({0, 0.1f, 0.5f}));
                }
                times[layer] = pick({0, 0.3f, 0.5f, 1, std::uniform_real_distribution(0.0f, 1.0f)(random)});
                weights[layer] = layer == 0 ? 1 : pick({0, 0.25f, 0.5f, 1});
            }
            for (int which = 0; which < 2; ++which) {
                Rig& rig = rigs[which];
                for (size_t layer = 0; layer < 2; ++layer) {
                    if (freezes[layer])
                        rig.mixer.FreezeLayer(layer);
                    rig.mixer.Mix(layer, rig.clips[layers[layer].clip], times[layer], layers[layer].fade,
                                  weights[layer], which == 1);
                }
                rig.mixer.Write(frame % 7 == 0);
            }
            ASSERT_EQ(bits(rigs[0]), bits(rigs[1])) << "frame " << frame << " of " << tree;
        }
    }
}

} // namespace
} // namespace engine
