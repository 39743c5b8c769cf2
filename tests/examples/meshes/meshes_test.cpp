/*
 * Opens the meshes example from the hub and checks two things on it: a skinned mesh copied onto
 * other bones, and a timeline whose tracks follow the sound setting. The test boots once, taps its
 * way to the screen, inspects the copy beside the original scarf, then switches the sound off and
 * on. Closing the screen must lead back to the hub and stop the timeline.
 */
#include "app/composition.h"
#include "engine/render/mesh_renderer.h"
#include "examples/hub/example_hub_screen.h"
#include "examples/meshes/meshes_example_screen.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/ui/screens/screens_manager.h"
#include "support/game_test.h"

namespace examples {
namespace {

class MeshesExampleTest : public GameTest {
protected:
    static ScreensManager& Screens() { return *ScreensManager::Instance(); }

    /// Taps the button at that path below the screen's root.
    void TapButton(const CanvasVisualBase& screen, std::string_view path) {
        TapOn(*screen.GetSceneObject().Find(path));
        Run(0.5f);
    }

    // One flag for each output track, in the timeline's order, so a whole list can be compared at
    // once.
    static std::vector<bool> Muted(const TimelinePlayer& player) {
        std::vector<bool> muted;
        for (const Ref<TrackAsset>& track : player.Timeline()->GetOutputTracks())
            muted.push_back(track->IsMuted());
        return muted;
    }
};

TEST_F(MeshesExampleTest, ACopyOfTheScarfBendsWithTheWindsockAndTheChimesFollowTheSoundSwitch) {
    app::StartExamples();
    ASSERT_TRUE(FinishBoot());
    Run(0.5f);
    const Ref<ExampleHubScreen> hub = Screens().GetCurrentScreen<ExampleHubScreen>();
    ASSERT_TRUE(hub);
    TapButton(*hub, "Safe/Grid/Meshes");
    const Ref<MeshesExampleScreen> screen = Screens().GetCurrentScreen<MeshesExampleScreen>();
    ASSERT_TRUE(screen);
    SaveScreenshot("meshes_example");

    const Ref<SceneObject> stage = screen->GetSceneObject().Find("Safe/Body/Stage");
    const Ref<SkinnedMeshRenderer> scarf = stage->Find("Courier/Pose/body/scarf")->GetComponent<SkinnedMeshRenderer>();
    const Ref<SkinnedMeshRenderer> copy = stage->Find("Windsock/Streamer")->GetComponent<SkinnedMeshRenderer>();
    const Ref<SceneObject> windsock = stage->Find("Windsock");
    ASSERT_TRUE(copy->IsBound());
    // The copy must be moved by the windsock's own bones. If one still belonged to the courier,
    // the streamer would bend with the scarf.
    for (const Ref<SceneObject>& bone : copy->Bones())
        EXPECT_TRUE(bone->IsChildOf(windsock)) << bone->Name();
    EXPECT_EQ(copy->RootBone(), windsock);
    // The copy's tint is on materials of its own.
    EXPECT_NE(copy->Materials()[0], scarf->Materials()[0]);
    // The original stays white: tinting a shared material would have coloured the scarf too.
    EXPECT_EQ(scarf->Materials()[0]->GetColor(), Color::White());
    EXPECT_NE(copy->Materials()[0]->GetColor(), Color::White());

    const Ref<TimelinePlayer> chimes =
        screen->GetSceneObject().Find("Safe/Body/Chimes")->GetComponent<TimelinePlayer>();
    EXPECT_TRUE(chimes->IsPlaying());
    EXPECT_EQ(Muted(*chimes), (std::vector<bool>{false, false}));
    TapButton(*screen, "Safe/Body/Sound");
    EXPECT_FALSE(SfxAudioSystem::Instance()->IsAudioEnabled());
    // The sound switch mutes the tracks but does not stop the player, which the time check below
    // depends on.
    EXPECT_EQ(Muted(*chimes), (std::vector<bool>{true, true}));
    // Read while muted. The next TapButton runs for half a second, so the time must have grown by
    // at least 0.5; a restart or a pause would leave it short.
    const double time = chimes->GetTime();
    TapButton(*screen, "Safe/Body/Sound");
    EXPECT_EQ(Muted(*chimes), (std::vector<bool>{false, false}));
    EXPECT_GE(chimes->GetTime(), time + 0.5) << "it plays on from where it stood";

    TapButton(*screen, "Safe/Close");
    EXPECT_EQ(Screens().GetCurrentScreen<CanvasVisualBase>(), hub);
    // The reference is still usable after closing, and the player behind it has stopped.
    EXPECT_FALSE(chimes->IsPlaying());
}

} // namespace
} // namespace examples
