/*
 * Runs lists of loading steps in a bare GameManager, without the full boot, and reads the outcome
 * from the log. Each test adds the assets its steps refer to, passes the steps as JSON text to
 * RunSteps(), and then inspects the info message written at the end, the expected errors, or the
 * singletons that the steps left behind.
 */
#include "framework/shell/audio/audio_system.h"
#include "framework/shell/loading/game_manager.h"
#include "framework/shell/loading/service_steps.h"
#include "framework/shell/loading/template_steps.h"
#include "support/game_test.h"

namespace framework {
namespace {

class StepsTest : public GameTest {
protected:
    /// Starts the game directly in a main scene with these steps, and runs them to their end.
    void RunSteps(const std::string& steps) {
        // The text lands inside a JSON array, so it must be a comma-separated list of steps; an
        // empty string gives an empty list.
        Spawn(R"({ "extends": "Prefabs/GameManager", "name": "GameManager", "GameManager": {
                   "isLogAvailable": true, "initializeSettings": [{ "initializeEntities": [)" +
              steps + "] }] } }");
        // The first info message marks the end of loading. The result of the wait is not checked
        // here, so after a timeout it is Infos().at(0) in the test that throws.
        RunUntil([&] { return !Infos().empty(); }, 1);
    }
};

TEST_F(StepsTest, AStepWaitsForThoseItNamesAndTheLogListsThemAsTheyFinish) {
    AddContent("Slow.asset", R"({ "class": "DummyGameInitializeEntity", "dummyDelay": 200, "weight": 2.5 })");
    // Last is listed first but waits for Slow, so the log order is Quick, Slow, Last. Slow is
    // named by its asset, and its dummyDelay of 200 shows up as 0.2 seconds. Last reports zero
    // because its own time does not include the wait.
    RunSteps(R"({ "class": "DummyGameInitializeEntity", "name": "Last", "awaitEntities": ["Slow"] }, "Slow",
                { "class": "DummyGameInitializeEntity", "name": "Quick" })");
    EXPECT_THAT(Infos().at(0), testing::MatchesRegex("GameLoading: Game Loaded. Time:0.2[0-9]*\n"
                                                     "Quick.\tWeight:1. Time: 0.00000\n"
                                                     "Slow.\tWeight:2.5. Time: 0.2[0-9]{4}\n"
                                                     "Last.\tWeight:1. Time: 0.00000\n"));
    const auto manager = GameManager::Instance();
    // Steps without a weight count as 1, so the sum is 1 + 2.5 + 1 = 4.5.
    EXPECT_FLOAT_EQ(manager->LoadingWeight(), 4.5f);
    // Part of a name is enough to match, here the end of Slow, but the step must also be of the
    // requested type.
    EXPECT_TRUE(manager->HasInitializeEntity<GameInitializeEntityBase>("low"));
    EXPECT_FALSE(manager->HasInitializeEntity<PrefabGameInitializeEntity>("low"));
}

TEST_F(StepsTest, NoStepsAreDoneAtOnce) {
    RunSteps("");
    EXPECT_THAT(Infos().at(0), testing::HasSubstr("Game Loaded. Time:0\n"));
}

TEST_F(StepsTest, StepsThatWaitForEachOtherAreRefused) {
    AddContent("Hen.asset", R"({ "class": "DummyGameInitializeEntity", "awaitEntities": ["Egg"] })");
    AddContent("Egg.asset", R"({ "class": "DummyGameInitializeEntity", "awaitEntities": ["Hen"] })");
    // The cycle is found while loading the asset, before a manager could run it.
    EXPECT_THAT([] { Load<Asset>("Hen"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("waits for itself")));
}

TEST_F(StepsTest, WaitingForAStepThatIsNotListedIsAnErrorAndNoHang) {
    AddContent("Stray.asset", R"({ "class": "DummyGameInitializeEntity" })");
    ExpectError("The step Patient waits for Stray, which is not listed");
    RunSteps(R"({ "class": "DummyGameInitializeEntity", "name": "Patient", "awaitEntities": ["Stray"] })");
    // Patient still finishes and is logged, so an unmet wait costs an error and not the rest of
    // the loading.
    EXPECT_THAT(Infos(), testing::ElementsAre(testing::HasSubstr("Patient.")));
}

TEST_F(StepsTest, TemplatesBecomeSingletonsAndFaultyOnesAreOnlyLogged) {
    AddContent("Bare.prefab", "{}");
    AddContent("Nest.prefab", R"({ "children": { "Inner": { "extends": "Prefabs/SfxAudioSystem" } } })");
    RunSteps(R"(
        { "class": "PrefabGameInitializeEntity", "prefab": "Prefabs/MusicAudioSystem", "initializeEntitySearchType": "None" },
        { "class": "PrefabGameInitializeEntity", "prefab": "Prefabs/SfxAudioSystem" },
        { "class": "PrefabGameInitializeEntity", "prefab": "Nest", "initializeEntitySearchType": "Child" },
        { "class": "PrefabGameInitializeEntity", "prefab": "Bare", "initializeEntitySearchType": "Child" },
        { "class": "PrefabGameInitializeEntity", "prefab": "Bare" },
        { "class": "AssetGameInitializeEntity", "name": "Blank" })");
    EXPECT_FALSE(MusicAudioSystem::HasInstance());
    // Both the second step and Nest bring an SfxAudioSystem; the instance that counts in the end
    // is the one nested in Nest.
    EXPECT_EQ(SfxAudioSystem::Instance()->Name(), "Inner");
    for (const char* error : {"Nest entities already created.", "In prefab Bare not found any IGameInitializeEntity",
                              "Prefab Bare should have component", "Asset is empty in Blank"})
        ExpectError(error);
}

} // namespace
} // namespace framework
