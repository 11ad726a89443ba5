#include <fmt/format.h>

#include <cmath>
#include <numeric>

#include "content/sound/synth.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"

namespace velmora {
namespace {

constexpr float kFullScale = 32768;

/// How much the seam bends the wave, against how much it bends just before and after: a click is
/// a sample far off the line that the ones before it lead to.
float seamJump(const AudioClip& clip) {
    constexpr std::size_t kAround = 200;
    const auto& s = clip.samples;
    const auto at = [&](std::size_t i) { return static_cast<float>(s[i % s.size()]); };
    const auto step = [&](std::size_t i) { return std::abs(at(i) - 2 * at(i - 1) + at(i - 2)); };
    float usual = 0;
    for (std::size_t i = s.size() - kAround; i < s.size() + kAround; ++i) {
        if (i != s.size()) usual += step(i);
    }
    usual /= 2 * kAround - 1;
    return step(s.size()) / std::max(usual, 1.0f);
}

TEST(SoundContent, EveryLoopRunsFromItsEndIntoItsStartWithoutAClick) {
    std::vector<std::string> loops{"stock/kestrel/engine.wav", "stock/heron/engine.wav",
                                   "stock/bison/engine.wav"};
    for (const char* name :
         {"rolling_0", "rolling_1", "rolling_2", "rolling_3", "brake_squeal", "diverging_route",
          "Bridge_Sound", "tunnelSound_1", "GeneratorCar6", "wipers", "rain"}) {
        loops.push_back(fmt::format("sounds/{}.wav", name));
    }
    for (const std::string& file : loops) {
        const Asset<AudioClip> clip = resources::library().load<AudioClip>(file);
        EXPECT_LT(seamJump(*clip), 3) << file;
        const auto peak = std::ranges::max(clip->samples, {}, [](auto s) { return std::abs(s); });
        EXPECT_LT(std::abs(peak) / kFullScale, 0.9f) << file;
    }
}

TEST(SoundContent, ALoopMadeOfNoiseJoinsUpWhereARawCutWouldClick) {
    const Wave noise = whiteNoise(1.4f, 3);
    const Wave cut{noise.rate, {noise.samples.begin(), noise.samples.begin() + noise.sampleAt(1)}};
    const Wave loop = seamlessLoop(noise, 1);
    ASSERT_EQ(loop.samples.size(), cut.samples.size());
    // The seam of the loop is the very step that the noise itself takes there.
    EXPECT_NEAR(loop.samples.front(), noise.samples[noise.sampleAt(1)], 0.01f);
    EXPECT_FLOAT_EQ(loop.samples.back(), noise.samples[noise.sampleAt(1) - 1]);
    EXPECT_FLOAT_EQ(fitLoop(100.3f, 2), 100.5f);
}

}  // namespace
}  // namespace velmora
