/*
 * The tests feed a wave entry pairs of distance and time by hand and check which batches it
 * reports, when the next one is due and when it ends. The fixture builds a host from JSON and
 * collects batch sizes through the wave's event, so a test reads them back after an update. The
 * placement beside it is asked directly for a position.
 */
#include "app/composition.h"
#include "engine/assets/type_registry.h"
#include "game/board/spawn/spawner_entity_info.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// What a level template that carries waves looks like.
class WavesHost : public Component {
public:
    Owned<SpawnerEntityInfo> Wave;
    Owned<SpawnerEntityImplementation> Placement;

    BOOST_DESCRIBE_CLASS(WavesHost, (Component), (Wave, Placement), (), ())
};

class SpawnerEntityTest : public EngineTest {
protected:
    SpawnerEntityTest() {
        OnEveryStart([] {
            app::Compose();
            Service<TypeRegistry>().Add<WavesHost>();
        });
    }

    /// Range 10 to 20, batches of 1 to 5 and pauses of 2 to 4, both linear in the progress.
    Ref<WavesHost> SpawnHost(std::string_view range = "[10, 20]") {
        const Ref<WavesHost> host = Spawn(fmt::format(R"({{"WavesHost": {{"wave": {{"class": "SpawnerEntityInfo",
            "spawnDistanceRange": {}, "count": [1, 5], "delay": [2, 4], "prefab": "Characters/Robot"}},
            "placement": {{"class": "OnceSpawnerEntityImpl", "spawnDistance": 3}}}}}})",
                                                      range))
                                        ->GetComponent<WavesHost>();
        host->Wave->OnReadyToSpawn.Add([this](Ref<SpawnerEntityInfo>, int count) { _batches.push_back(count); });
        return host;
    }

    // Hands over the batches and leaves the list empty, so a row of the table sees just what its
    // own update sent.
    std::vector<int> TakeBatches() { return std::exchange(_batches, {}); }

    std::vector<int> _batches;
};

TEST_F(SpawnerEntityTest, BatchesComeAtThePausesThatTheProgressChooses) {
    SpawnerEntityInfo& wave = *SpawnHost()->Wave;
    struct Call {
        float distance, time;
        std::vector<int> batches;
        float nextTime;
        bool isFinished;
    };
    // One wave goes through the rows, so their order matters. At distance 15 the progress is (15 -
    // 10) / 10 = 0.5, which gives a batch of 3 and a pause of 3: from time 2 the next is due at 5.
    const std::vector<Call> calls{
        {5, 0, {}, std::numeric_limits<float>::lowest(), false},
        {10, 0, {1}, 2, false},
        {15, 1, {}, 2, false},
        {15, 2, {3}, 5, false},
        {19, 4.9f, {}, 5, false},
        {25, 6, {5}, 10, true},
        {30, 20, {}, 10, true},
    };
    for (const Call& call : calls) {
        wave.Update(call.distance, 1.f / 60, call.time);
        EXPECT_EQ(TakeBatches(), call.batches) << call.distance << " at " << call.time;
        EXPECT_EQ(wave.SpawnTime(), call.nextTime) << call.distance << " at " << call.time;
        EXPECT_EQ(wave.IsFinished(), call.isFinished) << call.distance << " at " << call.time;
    }
    // The value is (25 - 10) / 10, past 1 and not clamped; the later update at 30 leaves it alone
    // because the wave has finished.
    EXPECT_EQ(wave.SpawnProgress(), 1.5f);
}

TEST_F(SpawnerEntityTest, ADisposedEntryAndAPointRangeFinish) {
    SpawnerEntityInfo& wave = *SpawnHost()->Wave;
    wave.Dispose();
    wave.Update(15, 0, 0);
    EXPECT_THAT(TakeBatches(), testing::IsEmpty());

    SpawnerEntityInfo& point = *SpawnHost("[10, 10]")->Wave;
    point.Update(10, 0, 0);
    // With no width to the range the progress counts as complete at once, hence the largest batch,
    // 5, and the end.
    EXPECT_EQ(TakeBatches(), std::vector{5});
    EXPECT_TRUE(point.IsFinished());
}

TEST_F(SpawnerEntityTest, ARangeThatFallsIsRefused) {
    EXPECT_THAT([this] { SpawnHost("[20, 10]"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("must not end below its start")));
}

TEST_F(SpawnerEntityTest, APlacementDropsFromAbove) {
    const Ref<WavesHost> host = SpawnHost();
    std::vector<Vector3> answers;
    host->Placement->GetSpawnPosition({1, 2, 3}, [&](Vector3 position, Vector3 direction) {
        answers.push_back(position);
        answers.push_back(direction);
    });
    // An empty callback must be accepted too, and adds nothing to the answers.
    host->Placement->GetSpawnPosition({1, 2, 3}, {});
    EXPECT_EQ(answers, (std::vector<Vector3>{{1, 12, 3}, {0, 0, -1}}));
    EXPECT_EQ(host->Placement->TargetType(), SpawnTargetType::None);
    EXPECT_TRUE(host->Wave->Prefab());
}

} // namespace
} // namespace game
