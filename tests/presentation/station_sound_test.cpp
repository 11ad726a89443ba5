/*
 * Checks the rhythm of a station announcement that repeats with a pause, using a silent clip of
 * known length. Playback is watched around the moments when each repeat is due, and the clip is
 * then removed to see that the speaker stays quiet.
 */
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "presentation/sound/ambient_station_sound.h"
#include "support/booted_game.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using StationSound = test::EngineTest;

/// A silent clip of that length.
Asset<AudioClip> clipOf(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    // New samples are zero, which is silence, and their number divided by the sample rate gives
    // the length.
    clip->samples.resize(static_cast<std::size_t>(seconds * static_cast<float>(clip->sample_rate)));
    return clip;
}

TEST_F(StationSound, AnAnnouncementRepeatsFiveSecondsAfterItHasEnded) {
    Object& speaker = Object::create("Announcer");
    AudioSource& voice = speaker.add<AudioSource>();
    voice.clip = clipOf(12.5f);
    speaker.add<AmbientStationSound>().anouncement.emplace_back(voice);

    // Its end is noticed at the look 13 s after it began, and the pause follows.
    const auto startsAt = [&](float second) {
        // Runs to 0.1 s before the moment and then 0.2 s on, so the start must fall within that
        // window. Moments count on the real clock, so they have to be asked for in rising order.
        runSeconds(second - 0.1f - timing::realNow());
        const bool early = voice.isPlaying();
        runSeconds(0.2f);
        return !early && voice.isPlaying();
    };
    EXPECT_TRUE(startsAt(5));
    // A start at 5 is seen to have ended at 18, and five seconds more make 23. The same 18 seconds
    // lead to 41, and then to the 59 used below.
    EXPECT_TRUE(startsAt(23));
    EXPECT_TRUE(startsAt(41));

    voice.clip = nullptr;
    runSeconds(59 - timing::realNow());
    EXPECT_FALSE(voice.isPlaying()) << "a speaker without a clip stays silent and tries again";
}

}  // namespace
}  // namespace velmora
