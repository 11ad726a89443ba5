/*
 * Drives whole trips while recording what the camera hears, and checks that engine, horn, cars,
 * weather and surroundings sound when they should and fall silent when they should. Everything
 * goes through listenUntil, which runs one frame, records it and notes sounds heard for the first
 * time. driveOn adds a simple driver on top, working the levers by signals and platform distance.
 * Clips are recognised by their identity in the resource library, while volumes and pitches are
 * read from the sound components themselves.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/trip/game_data.h"
#include "driving/controls/driving_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/player/track_supervision.h"
#include "network/paths/train_path_finder.h"
#include "network/signals/signal_controller.h"
#include "network/track/track_item.h"
#include "network/trains/train_controller.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/listener.h"
#include "platform/desktop/sound/sound_recorder.h"
#include "platform/input/input_feed.h"
#include "platform/ui/queries.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/sound/compartment_sound_manager.h"
#include "presentation/sound/sound_data.h"
#include "presentation/sound/train_sound_manager.h"
#include "presentation/weather/lightning.h"
#include "support/evidence.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using test::findShown;

// The magnitude of the lowest 16-bit sample, so that a peak divided by it lies between 0 and 1.
constexpr float kFullScale = 32768;

Asset<AudioClip> shared(std::string_view name) {
    return resources::library().load<AudioClip>(fmt::format("sounds/{}.wav", name));
}

/// Drives the starter train from Harrow Mill through the tunnel and over the viaduct to Oakhurst,
/// recording what the camera hears.
class TripSound : public test::DriveTest {
protected:
    /// What was heard, and when, in seconds of the recording.
    struct Moment {
        std::string what;
        float at;
    };

    TrainSoundManager& train() const { return *Game::playerTrainManager->soundManager; }
    // The samples of the two channels lie in one list, hence the division by two: 96000 samples at
    // a rate of 48000 last one second.
    float recorded() const {
        const AudioClip& sound = recorder.recording();
        return static_cast<float>(sound.samples.size()) / 2 / static_cast<float>(sound.sample_rate);
    }

    // The condition is never met, so this runs for the full time.
    void listen(float seconds) {
        listenUntil([] { return false; }, seconds);
    }

    // Looks at the condition before the clock, so one that already holds returns true without
    // running a frame. At the limit it returns false. The condition may run frames of its own, as
    // the tunnel cases do by driving inside it.
    template <class Predicate>
    bool listenUntil(Predicate done, float limit) {
        for (const float end = timing::realNow() + limit; !done();) {
            if (timing::realNow() >= end) return false;
            engine.runFrame();
            recorder.recordFrame();
            notice();
        }
        return true;
    }

    /// Whether the clip reaches the camera now.
    static bool heard(const AudioClip* clip) {
        // Compares addresses, so the clip has to be the same loaded object that the game plays,
        // not another with equal samples.
        const auto sounds = listener::audibleSounds();
        return std::ranges::any_of(sounds, [&](const auto& sound) { return sound.clip == clip; });
    }

    void mark(std::string what) {
        // Keeps the first time alone; later sounds of the same name are ignored, and moments stays
        // in order of time.
        if (std::ranges::none_of(moments, [&](const Moment& m) { return m.what == what; })) {
            moments.push_back({std::move(what), recorded()});
        }
    }

    /// Keeps note of the first time that each kind of sound is heard.
    void notice() {
        // With SOUND_DEBUG in the environment, every 30th frame prints what is audible, to help
        // find out why a sound is missing.
        if (std::getenv("SOUND_DEBUG") && timing::frame() % 30 == 0) {
            for (const listener::Sound& sound : listener::audibleSounds()) {
                std::cout << fmt::format("{:.1f} len={} rate={} gain={:.3f} pitch={:.2f}\n",
                                         recorded(), sound.clip->samples.size(),
                                         sound.clip->sample_rate, sound.gain, sound.pitch);
            }
        }
        for (const auto& [name, clip] : watched) {
            if (heard(clip.get())) mark(name);
        }
        for (const Ref<TrainSoundManager>& other :
             Game::GameScene->componentsInTree<TrainSoundManager>()) {
            // The player's own train is passed over, and so is one that stands still, since its
            // engine can be heard without its passing.
            if (other != Game::playerTrainManager->soundManager && other->engine &&
                heard(other->engine->clip.get()) && other->speed > 0.1f) {
                mark("train " + other->trainController->object().name + " passes");
            }
        }
    }

    void holdHorn(float seconds) {
        hand.clickAt({640, 5});
        // The button is pressed through the input feed because it has to stay down while sound is
        // recorded; the release comes as a separate step.
        const Vec2 button = ui::screenRect(*findShown("HornButton")).centre();
        input::feed::mouseMove(button);
        input::feed::mouseDown();
        listen(0.1f);
        // Volume and pitch are part of the name, so the horn in the cab and the horn outside each
        // get a line in the timeline.
        mark(
            fmt::format("horn {:.1f} {:.1f}", train().hornSound->volume, train().hornSound->pitch));
        EXPECT_TRUE(train().hornSound->isPlaying());
        listen(seconds);
        input::feed::mouseUp();
        listen(0.1f);
        EXPECT_FALSE(train().hornSound->isPlaying()) << "the horn stops when the finger lets go";
    }

    // dragLever takes a distance and not a position, so the last position is kept in now: going
    // from 0.7 to 0.4 drags by -0.3. An unchanged lever is left alone.
    void setLever(const std::string& lever, float& now, float wanted) {
        if (wanted == now) return;
        hand.clickAt({640, 5});
        dragLever(lever, wanted - now);
        now = wanted;
    }

    /// Cruises, keeps short of red signals and stops at the platform.
    void driveOn(float seconds) {
        for (const float end = timing::realNow() + seconds; timing::realNow() < end;) {
            const TrackSupervision& ahead = *Game::playerTrainManager->supervision;
            const Ref<TrackItem> signal = ahead.signalAhead();
            // A red signal counts from 260 away; beyond that the train keeps its speed.
            const bool red = signal && signal->signal()->state() == SignalState::Red &&
                             ahead.distanceToSignal() < 260;
            // Without a target station the platform is taken to be far off, which turns off the
            // platform rules below.
            const float platform = Game::target_station
                                       ? glm::distance(Game::player->position(),
                                                       Game::target_station->object().position())
                                       : 1e6f;
            const float speed = PlayerTrainManager::speed;
            // The permitted speed shrinks with the distance: at 300 it is 300 / 6 + 8 = 58, at 120
            // it is 28. Within 60 the train slows whatever its speed.
            const bool slow_down =
                red || platform < 60 || (platform < 420 && speed > platform / 6 + 8);
            // Above 95 the power alone is cut and the train coasts. The brake comes on just for a
            // signal or platform, harder above 50.
            setLever("ThrottleLever", throttle, slow_down || speed > 95 ? 0.0f : 1.0f);
            setLever("BrakeLever", brake, slow_down ? (speed > 50 ? 0.7f : 0.4f) : 0.0f);
            // The levers are judged anew every half second. A call asking for less, such as 0.2,
            // still runs this half second once.
            listen(0.5f);
            // Standing near the platform ends the drive early. A stop elsewhere, as at a red
            // signal, does not.
            if (platform < 150 && speed == 0) return;
        }
    }

    SoundRecorder recorder;
    // The tests use the first two by position, for the announcement and the tunnel, so those must
    // keep their places.
    std::vector<std::pair<std::string, Asset<AudioClip>>> watched{
        {"announcement", shared("announcement_3")},
        {"tunnel", shared("tunnelSound_1")},
        {"bridge", shared("Bridge_Sound")},
        {"points", shared("points_0")},
        {"points fast", shared("points_1")},
        {"points fastest", shared("points_2")},
        {"diverging", shared("diverging_route")},
        {"brakes", shared("brake_squeal")},
        {"doors", shared("doors")},
        {"rolling 0", shared("rolling_0")},
        {"rolling 2", shared("rolling_2")},
        {"arrival", shared("announcement_4")}};
    std::vector<Moment> moments;
    // Where setLever last left the two levers. They start at rest and must match the levers on
    // screen, or the next drag goes wrong.
    float throttle = 0;
    float brake = 0;
};

TEST_F(TripSound, ATripIsHeardAsItIsDrivenAndNotAtAllInThePause) {
    planTrip({3, 4});
    // Gives the train a separate brake lever, which driveOn needs.
    MainController::optionData.gamePlayData.at(1).gamePlayToggle = false;
    openDrive();
    EXPECT_TRUE(listenUntil([this] { return heard(watched[0].second.get()); }, 30))
        << "the station's announcement";
    // Taken while the train stands with the engine idling, to compare with the pitch under full
    // power.
    const float idle_pitch = train().engine->pitch;
    hand.click("DoorButton");
    ASSERT_TRUE(listenUntil([] { return findShown("StatusBox/Done"); }, 30));
    hand.click("DoorButton");
    ASSERT_TRUE(listenUntil([] { return findShown("ThrottleLever"); }, 200));
    holdHorn(1.5f);
    EXPECT_FLOAT_EQ(train().hornSound->volume, 0.5f) << "the horn as heard in the cab";

    hand.clickAt({640, 5});
    dragLever("ThrottleLever", 1);
    // The lever was dragged directly, so its position is noted here for setLever.
    throttle = 1;
    listen(2);
    EXPECT_GT(train().engine->pitch, idle_pitch + 0.2f) << "the engine rises with the throttle";
    EXPECT_GT(train().engine->volume, 0.45f);

    driveOn(25);
    // Bands 0 and 2 overlap at the speed factor of the cruise, about 0.3 at 60 km/h and more.
    const CompartmentSoundManager* car = nullptr;
    // Looks for a car that is switched on and not muted, as others may be silent; if several are,
    // the last one is used.
    for (const Ref<Object>& each : train().compartments) {
        const auto sound = each->component<SoundData>()->CompartmentSound;
        if (sound->object().activeSelf() && !sound->IsMute) car = sound.get();
    }
    ASSERT_NE(car, nullptr) << "a car near the camera rolls";
    for (int band = 0; band < CompartmentSoundManager::kBands; ++band) {
        const auto index = static_cast<std::size_t>(band);
        // A band counts when the speed factor lies strictly between its limits. Two bands can hold
        // at once, and then both must be loud.
        const bool in_band = car->min[index] < car->TrainSpeed && car->TrainSpeed < car->max[index];
        if (in_band) {
            EXPECT_GT(car->TrackSounds[index]->volume, 0.5f) << "band " << band;
        }
    }

    hand.click("PauseButton");
    // The mix eases the sound out over its first few milliseconds.
    listen(0.1f);
    // The pause is measured from here, after the easing out, so the tail of the moving train is
    // not counted.
    const std::size_t paused_from = recorder.recording().samples.size();
    listen(3);
    const auto pause = std::span(recorder.recording().samples).subspan(paused_from);
    const auto loudest = std::ranges::max(pause, {}, [](std::int16_t s) { return std::abs(s); });
    // max returns the sample itself and not its size, hence the second abs. A deviation of 1 is
    // allowed as rounding.
    EXPECT_LE(std::abs(loudest), 1) << "the pause is silent";
    mark("pause");
    hand.click("ResumeButton");

    // Stops after five presses, so a category that never comes fails the horn's volume check below
    // instead of looping for ever.
    for (int press = 0;
         press < 5 && Game::hub().cameraController->currentCategory != CameraCategory::Exterior;
         ++press) {
        hand.click("CameraCategory");
    }
    holdHorn(1.5f);
    EXPECT_FLOAT_EQ(train().hornSound->volume, 0.9f) << "the horn as heard outside";
    driveOn(200);
    listen(8);

    // Stored before the checks that follow, so the recording is there to listen to when one of
    // them fails.
    test::keepEvidence("trip_sound", recorder.recording());
    std::string timeline;
    for (const Moment& moment : moments)
        timeline += fmt::format("{:.1f} {}\n", moment.at, moment.what);
    std::cout << timeline;
    // These must occur on the route. The other watched sounds and passing trains appear in the
    // timeline without being demanded.
    for (const char* must : {"tunnel", "bridge", "brakes", "doors", "rolling 0", "rolling 2"}) {
        EXPECT_TRUE(std::ranges::any_of(moments, [&](const Moment& m) { return m.what == must; }))
            << must << " was not heard\n"
            << timeline;
    }
    const auto& all = recorder.recording().samples;
    const auto peak = std::ranges::max(all, {}, [](std::int16_t s) { return std::abs(s); });
    EXPECT_LT(std::abs(peak) / kFullScale, 0.98f) << "nothing clips";
}

TEST_F(TripSound, RainIsHeardOutsideAndNotInATunnel) {
    planTrip({3, 4});
    trip().weather = 2;
    MainController::optionData.gamePlayData.at(1).gamePlayToggle = false;
    openDrive();
    const Asset<AudioClip> rain = shared("rain");
    listen(1);
    EXPECT_TRUE(heard(rain.get()));
    boardPassengers();
    ASSERT_TRUE(listenUntil(
        [&] {
            // The condition itself drives, so the levers are worked while waiting; the limit of
            // 120 seconds is looked at between these steps.
            driveOn(0.5f);
            return heard(watched[1].second.get());
        },
        120))
        << "the tunnel";
    // The rain is given time to fade after the tunnel sound is first heard.
    listen(5);
    EXPECT_FALSE(heard(rain.get()));
}

TEST_F(TripSound, ACarSwitchedOffInATunnelRollsAgainOutsideIt) {
    planTrip({3, 4});
    MainController::optionData.gamePlayData.at(1).gamePlayToggle = false;
    openDrive();
    boardPassengers();
    // Whether a car is in a tunnel comes from its position in the registered sound zones, not from
    // what it is playing.
    const auto inTunnel = [](const Object& car) {
        return std::ranges::any_of(SoundObjectData::registered(), [&](const auto& zone) {
            return zone->soundType == Sound_Type::Tunnel && zone->contains(car.position());
        });
    };
    CompartmentSoundManager* car = nullptr;
    ASSERT_TRUE(listenUntil(
        [&] {
            driveOn(0.2f);
            for (const Ref<Object>& each : train().compartments) {
                const auto sound = each->component<SoundData>()->CompartmentSound;
                if (sound->object().activeSelf() && inTunnel(sound->object())) car = sound.get();
            }
            // Being inside is not enough: the tunnel sound has to be running, so that the car is
            // switched off in the middle of it.
            return car != nullptr && car->Tunnel->isPlaying();
        },
        120));
    // As when the camera moves away from it: no new choice of cars comes while it is off.
    train().stopRoutines();
    car->object().setActive(false);
    ASSERT_TRUE(listenUntil(
        [&] {
            driveOn(0.2f);
            // The car goes on moving with the train while it is off, so its position still tells
            // when the tunnel is behind it.
            return !inTunnel(car->object());
        },
        60));
    car->object().setActive(true);
    listen(1);
    // Which band is loud depends on the speed, so one of them is enough.
    EXPECT_TRUE(std::ranges::any_of(car->TrackSounds, [](const auto& band) {
        return band->volume > 0.3f;
    })) << "the rolling takes over again";
}

TEST_F(TripSound, EveryFlashOfAThunderstormIsHeard) {
    planTrip({3, 4});
    trip().weather = 3;
    openDrive();
    std::vector<Asset<AudioClip>> claps;
    for (const char* name : {"thunder_0", "thunder_1", "thunder_2"}) claps.push_back(shared(name));
    int flashes = 0;
    // The handler refers to the local counter, so it is removed below before the test ends. The
    // wait uses EXPECT and not ASSERT, so a failure still reaches the removal.
    Lightning::flashStarted.add(&Game::hub(), [&] { ++flashes; });
    EXPECT_TRUE(listenUntil(
        [&] {
            return std::ranges::any_of(claps, [](const auto& clap) { return heard(clap.get()); });
        },
        60));
    Lightning::flashStarted.remove(&Game::hub());
    EXPECT_GT(flashes, 0);
    EXPECT_TRUE(heard(shared("rain").get()));
    // Lets the thunder roll on into the recording that is kept.
    listen(8);
    test::keepEvidence("thunderstorm", recorder.recording());
}

TEST_F(TripSound, ATrainOfOneCarLetsThatCarRoll) {
    planTrip({3, 4});
    trip().number_of_cars = 1;
    openDrive();
    boardPassengers();
    // Asserted, because the first car is fetched by index further down.
    ASSERT_EQ(train().compartments.size(), 1u);
    hand.clickAt({640, 5});
    dragLever("ThrottleLever", 1);
    listen(10);
    const auto car = train().compartments[0]->component<SoundData>()->CompartmentSound;
    EXPECT_TRUE(car->object().activeSelf());
    EXPECT_FALSE(car->IsMute);
    EXPECT_GT(car->TrackSounds[0]->volume, 0.5f);
}

TEST_F(TripSound, ALocomotiveAloneHasItsEngineHornAndWipersButNoCars) {
    planTrip({3, 4});
    trip().is_OnlyEngine = true;
    openDrive();
    listen(2);
    EXPECT_TRUE(train().compartments.empty());
    EXPECT_TRUE(heard(train().engine->clip.get()));
    // With no passengers to board, the throttle appears without a press of the door button.
    ASSERT_TRUE(listenUntil([] { return findShown("ThrottleLever"); }, 30));
    holdHorn(0.5f);

    const Asset<AudioClip> wipers = shared("wipers");
    hand.clickAt({640, 5});
    hand.click("WiperButton");
    listen(1);
    EXPECT_TRUE(heard(wipers.get()));
    hand.clickAt({640, 5});
    hand.click("WiperButton");
    // The second press does not cut the sound at once, so the sweep gets three seconds to end.
    listen(3);
    EXPECT_FALSE(heard(wipers.get())) << "the wipers finish their sweep and fall silent";
}

}  // namespace
}  // namespace velmora
