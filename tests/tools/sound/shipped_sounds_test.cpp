#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ShippedSoundsTest = EngineTest;

/// How far a sample lies off the line through the two before it: large at a click.
int Kink(int first, int second, int third) {
    return std::abs(third - 2 * second + first);
}

TEST_F(ShippedSoundsTest, AreAudibleAndNeitherClipNorClickAtTheirEnds) {
    constexpr int InaudibleKink = 100;
    constexpr size_t Neighbourhood = 64;
    int count = 0;
    for (const std::string& path : Service<Content>().AllPaths()) {
        const Ref<AudioClip> clip = path.starts_with("Sounds/") ? Load<AudioClip>(path) : nullptr;
        if (!clip)
            continue;
        SCOPED_TRACE(path);
        ++count;
        std::vector<int16_t> samples = clip->ReadSamples();
        const auto [low, high] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max<int>(-low, high) / 32768.0, testing::AllOf(testing::Gt(0.05), testing::Lt(0.85)));

        // Played round, the end must meet the start no more roughly than the samples on either side meet each other.
        std::vector<int16_t> seam(samples.end() - Neighbourhood, samples.end());
        seam.insert(seam.end(), samples.begin(), samples.begin() + Neighbourhood);
        int across = 0, beside = InaudibleKink;
        for (size_t i = 2; i < seam.size(); ++i) {
            int& roughest = i == Neighbourhood || i == Neighbourhood + 1 ? across : beside;
            roughest = std::max(roughest, Kink(seam[i - 2], seam[i - 1], seam[i]));
        }
        EXPECT_LE(across, beside);
    }
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace engine
