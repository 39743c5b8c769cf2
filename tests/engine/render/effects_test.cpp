/*
 * Tests lines, trails and particle systems by spawning them from content text, stepping the engine
 * and then reading pixels or counting particles. Time moves only through Step and Run, so the
 * counts follow from the settings; a step is a sixtieth of a second. Drawing is a separate call,
 * needed before pixels are read.
 */
#include "engine/assets/node.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "render_test.h"

namespace engine {

namespace {

class EffectsTest : public RenderTest {
protected:
    // Doubled braces stand for single ones in the format, so the fields end up inside the
    // component's object. They are given without braces of their own.
    Ref<ParticleSystem> SpawnParticles(std::string_view fields) {
        return Spawn(fmt::format(R"({{"ParticleSystem": {{{}}}}})", fields))->GetComponent<ParticleSystem>();
    }
};

TEST_F(EffectsTest, ALineHasRoundJoinsAndNeverCoversItself) {
    // The point (1, 0) comes twice, which makes a segment without length or direction that must
    // not spoil the join.
    Spawn(R"({"LineRenderer": {"positions": [[-2, 0], [1, 0], [1, 0], [1, 3]], "width": 1,
                               "startColor": "#ff000080", "endColor": "#ff000080"}})");
    Draw();
    const Pixel halfRed{128, 0, 0};
    // The points lie in the straight part, the outer join, the inner corner where both segments
    // overlap, and the two round ends. Covering the corner twice would give about 192 instead of
    // 128.
    for (const Vector2& inside : {Vector2{0, 0.45f}, {1.3f, -0.3f}, {0.75f, 0.25f}, {-2.45f, 0}, {1, 3.45f}})
        EXPECT_THAT(At(inside.x, inside.y), Shows(halfRed)) << inside.x << ", " << inside.y;
    // The last two points are about 0.64 from the nearest line point, beyond the radius of 0.5,
    // but a square corner or end would hold them.
    for (const Vector2& outside : {Vector2{0, 0.55f}, {1.45f, -0.45f}, {-2.45f, 0.45f}})
        EXPECT_EQ(At(outside.x, outside.y), Black) << outside.x << ", " << outside.y;
    EXPECT_LE(std::ranges::max(_frame.pixels, {}, &Pixel::r).r, 130);
}

TEST_F(EffectsTest, ALineBlendsItsEndColours) {
    Spawn(R"({"LineRenderer": {"positions": [[-2, 0], [-1, 0], [2, 0]], "startColor": "#ff0000",
                               "endColor": "#0000ff"}})");
    Draw();
    // Colour goes by length, not by point: (-1, 0) is 1 of 4 units along, so it keeps three
    // quarters of the red, 191.
    EXPECT_THAT(At(-1, 0), Shows(Pixel{191, 0, 64}));
    EXPECT_THAT(At(2, 0), Shows(Blue));
}

TEST_F(EffectsTest, ATrailFollowsAndExpires) {
    Ref<SceneObject> bullet = Spawn(R"({"TrailRenderer": {"time": 0.25, "width": 0.2}})");
    // Moves 0.1 a step. A quarter of a second is 15 steps, so the trail reaches back 1.5 units
    // from x = 2, to about 0.5.
    for (int frame = -20; frame <= 20; ++frame) {
        bullet->SetPosition({static_cast<float>(frame) / 10, 0, 0});
        Step();
    }
    Draw();
    EXPECT_EQ(At(1, 0), White);
    EXPECT_EQ(At(0, 0), Black);

    bullet->GetComponent<TrailRenderer>()->Clear();
    Draw();
    EXPECT_EQ(At(1, 0), Black);
}

TEST_F(EffectsTest, BurstsAndRateEmitOnTime) {
    Ref<ParticleSystem> system = SpawnParticles(
        R"("delay": 0.5, "burst": 3, "bursts": [{"time": 0.5, "count": 100}], "rate": 10, "lifetime": 2)");
    Run(0.4f);
    EXPECT_EQ(system->ParticleCount(), 0);
    Run(0.35f);
    // A quarter of a second after the delay, the rate has given 2.5 particles, of which 2 are
    // whole. The listed burst counts its time from the end of the delay and is still to come.
    EXPECT_EQ(system->ParticleCount(), 3 + 2);
    Run(1);
    EXPECT_NEAR(system->ParticleCount(), 3 + 100 + 10, 1);
    EXPECT_FALSE(system->IsEmitting());
    Run(2);
    EXPECT_FALSE(system->IsPlaying());

    Ref<ParticleSystem> looping =
        SpawnParticles(R"("loop": true, "duration": 0.1, "burst": 1, "lifetime": 9, "maxParticles": 8)");
    Run(0.55f);
    // Bursts at 0, 0.1 and so on to 0.5 make 6. A second later there would be 16, but the limit
    // holds them at 8.
    EXPECT_EQ(looping->ParticleCount(), 6);
    Run(1);
    EXPECT_EQ(looping->ParticleCount(), 8);
}

TEST_F(EffectsTest, PlayStopAndClearReachChildren) {
    Ref<SceneObject> effect = Spawn(R"({"ParticleSystem": {"playOnEnable": false}, "children": {
        "Smoke": {"ParticleSystem": {"playOnEnable": false, "loop": true, "burst": 5, "lifetime": 9}}}})");
    Ref<ParticleSystem> root = effect->GetComponent<ParticleSystem>();
    Ref<ParticleSystem> smoke = effect->Find("Smoke")->GetComponent<ParticleSystem>();
    root->Play();
    Step();
    // Playing what already plays must not start it over, or the child would burst again.
    root->Play();
    Step();
    EXPECT_EQ(smoke->ParticleCount(), 5);

    root->Clear();
    EXPECT_EQ(smoke->ParticleCount(), 0);
    root->Play();
    Step();
    root->Stop();
    // The child loops, so without the stop it would go on bursting; the particles already alive
    // are kept.
    Run(3);
    EXPECT_EQ(smoke->ParticleCount(), 5);

    effect->SetActive(false);
    EXPECT_EQ(smoke->ParticleCount(), 0);
}

TEST_F(EffectsTest, AnEffectTakesThePoseGivenAfterPlayAndCanBeSteered) {
    Ref<ParticleSystem> system =
        SpawnParticles(R"("burst": 1, "direction": 0, "speed": 1, "size": 0.2, "lifetime": 5)");
    system->GetSceneObject().SetPosition({1, 0, 0});
    system->GetSceneObject().SetEulerAngles({0, 0, 90});
    system->GetSceneObject().SetLocalScale(Vector3(2));
    // The first step emits the particle and 60 more move it for a second. The object's scale
    // doubles speed and size: it gets to y = 2 and is 0.4 wide, so its edge is at x = 1.2.
    Step(61);
    Draw();
    EXPECT_EQ(At(1.15f, 2), White);
    EXPECT_EQ(At(1.25f, 2), Black);

    // A velocity set here is in world units: the particle goes 1 unit in a second, and the scale
    // no longer counts.
    system->Particles()[0].velocity = {-1, 0, 0};
    Step(60);
    EXPECT_LT(glm::distance(system->Particles()[0].position, Vector3(0, 2, 0)), 0.01f);
}

TEST_F(EffectsTest, UnscaledParticlesRunInAPauseAndLeaveTheGamesRandomAlone) {
    // A copy of the stream, taken before anything is emitted. If the random speeds drew from the
    // game's stream, the next bits would differ.
    RandomStream before = Random::Stream();
    Time::SetScale(0);
    Ref<ParticleSystem> scaled = SpawnParticles(R"("rate": 60)");
    Ref<ParticleSystem> unscaled = SpawnParticles(R"("rate": 60, "speed": [1, 2], "useUnscaledTime": true)");
    Step(30);
    EXPECT_EQ(scaled->ParticleCount(), 0);
    EXPECT_NEAR(unscaled->ParticleCount(), 30, 1);
    EXPECT_EQ(Random::Stream().NextBits(), before.NextBits());
}

TEST_F(EffectsTest, SettingsThatCannotWorkAreRefused) {
    // In turn: a loop that takes no time, a range that runs backwards, a sprite that is null, and
    // a burst due after the default duration has ended.
    for (std::string_view fields : {R"("duration": 0, "loop": true)", R"("speed": [2, 1])", R"("sprites": [null])",
                                    R"("bursts": [{"time": 2, "count": 1}])"})
        EXPECT_THROW(SpawnParticles(fields), ContentError) << fields;
}

} // namespace

} // namespace engine
