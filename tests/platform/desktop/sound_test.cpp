/*
 * Plays a generated 400 Hz tone through an AudioSource, records the output frame by frame, and
 * reads pitch and loudness back from the samples. The fixture's source keeps its settings within a
 * test, so later steps build on earlier ones and their order matters. The last test uses no
 * fixture and takes a clip through WAV bytes and back.
 */
#include <numbers>

#include "platform/audio/audio_source.h"
#include "platform/audio/listener.h"
#include "platform/desktop/sound/sound_recorder.h"
#include "platform/graphics/camera.h"
#include "platform/scene/object.h"
#include "support/engine_test.h"
#include "support/evidence.h"

namespace velmora {
namespace {

constexpr float kToneHertz = 400;
constexpr float kSilence = 0.001f;

Asset<AudioClip> quarterSecondTone() {
    auto tone = std::make_shared<AudioClip>();
    tone->sample_rate = 32000;
    // The 8000 samples hold exactly 100 waves of 80 samples, so a looped clip joins up without a
    // jump.
    for (int i = 0; i < tone->sample_rate / 4; ++i) {
        const double phase = 2 * std::numbers::pi * kToneHertz * i / tone->sample_rate;
        tone->samples.push_back(static_cast<std::int16_t>(12000 * std::sin(phase)));
    }
    return tone;
}

class SoundTest : public test::EngineTest {
protected:
    struct Heard {
        float hertz, left, right;
    };

    SoundTest() {
        Object::create("Ears").add<Camera>();
        source.clip = quarterSecondTone();
    }

    /// Records half a second, and measures its last fifth.
    Heard listen() {
        for (int frame = 0; frame < 30; ++frame) {
            runFrames();
            recorder.recordFrame();
        }
        const AudioClip& sound = recorder.recording();
        // Samples lie in left and right pairs, so a tenth of a second is sample_rate / 10 * 2
        // values. Measuring only the end leaves out the moment when a setting changed.
        const auto tail = std::span(sound.samples).last(sound.sample_rate / 10 * 2);
        Heard heard{};
        for (std::size_t i = 2; i < tail.size(); i += 2) {
            // One rise through zero on the left is one wave. Within a tenth of a second it stands
            // for 10 Hz, so 400 Hz gives 40 rises.
            if (tail[i - 2] < 0 && tail[i] >= 0) heard.hertz += 10;
            heard.left = std::max(heard.left, tail[i] / 32768.0f);
            heard.right = std::max(heard.right, tail[i + 1] / 32768.0f);
        }
        return heard;
    }

    SoundRecorder recorder;
    AudioSource& source = Object::create("Horn").add<AudioSource>();
};

TEST_F(SoundTest, LoopingPitchDistanceAndVolumeAreHeard) {
    source.play();
    EXPECT_LT(listen().left, kSilence) << "a clip that does not loop ends";

    source.loop = true;
    source.play();
    const Heard near = listen();
    EXPECT_NEAR(near.hertz, kToneHertz, 10);
    EXPECT_GT(near.left, 0.1f);

    source.pitch = 1.5f;
    EXPECT_NEAR(listen().hertz, kToneHertz * 1.5f, 10);

    source.min_distance = 20;
    // Half at 60 and silence at 101 fit a straight fall from 20 to 100: (100 - 60) / (100 - 20) =
    // 0.5.
    source.object().setPosition({0, 0, 60});
    EXPECT_NEAR(listen().left, near.left / 2, 0.01f);
    source.object().setPosition({0, 0, 101});
    EXPECT_LT(listen().left, kSilence);

    source.object().setPosition({10, 0, 0});
    const Heard from_the_right = listen();
    EXPECT_GT(from_the_right.right, from_the_right.left * 1.5f);

    listener::setVolume(0);
    EXPECT_LT(listen().right, kSilence);
    listener::setVolume(1);
    EXPECT_NEAR(listen().right, from_the_right.right, 0.01f);
    test::keepEvidence("tone", recorder.recording());
}

TEST_F(SoundTest, ASourceKnowsHowLongItPlaysEvenWhilePaused) {
    timing::setScale(0);
    source.pitch = 0.5f;
    source.play();
    // At half pitch the 0.25 s clip lasts 0.5 s, so it still plays at 0.45 s and has ended by 0.55
    // s, even with the time scale at 0.
    runSeconds(0.45f);
    EXPECT_TRUE(source.isPlaying());
    runSeconds(0.1f);
    EXPECT_FALSE(source.isPlaying());
    timing::setScale(1);

    AudioSource::playAt(source.clip, {0, 0, 5});
    EXPECT_EQ(listener::audibleSounds().size(), 1u);
    runSeconds(0.3f);
    EXPECT_FALSE(findObject("One shot"));

    source.loop = source.play_on_enable = true;
    source.object().setActive(false);
    source.play();
    EXPECT_FALSE(source.isPlaying());
    // The play() call on the inactive object did nothing. This start comes from play_on_enable,
    // and loop carries it past the clip's 0.25 s.
    source.object().setActive(true);
    runSeconds(2);
    EXPECT_TRUE(source.isPlaying());
}

TEST(AudioClipTest, AWavFileComesBackAsWrittenAndACutOneIsRefused) {
    const Asset<AudioClip> tone = quarterSecondTone();
    const Bytes wav = tone->encodeWav();
    // The cut file lacks its last two bytes, which is one 16-bit sample.
    const auto library = AssetLibrary::ofFiles(
        {{"whole.wav", wav}, {"cut.wav", {wav.begin(), wav.end() - 2}}, {"empty.wav", {}}});
    EXPECT_EQ(library->load<AudioClip>("whole.wav")->samples, tone->samples);
    EXPECT_FLOAT_EQ(library->load<AudioClip>("whole.wav")->length(), 0.25f);
    EXPECT_THROW(library->load<AudioClip>("cut.wav"), ContentError);
    EXPECT_THROW(library->load<AudioClip>("empty.wav"), ContentError);
}

}  // namespace
}  // namespace velmora
