/*
 * Checks two weather behaviours in simulated time: which rain object is active as a camera moves
 * through a station and a tunnel, and how a lightning light flashes over five minutes. The rain
 * half builds both zones and both rain objects in the fixture, then moves the watched camera and
 * reads back the active flags. The lightning half samples the light after each frame step and
 * compares what it sees with the count from the flash event.
 */
#include "platform/graphics/box_target.h"
#include "platform/graphics/effects/precipitation.h"
#include "platform/graphics/light.h"
#include "platform/scene/object.h"
#include "presentation/display/bounds_controller.h"
#include "presentation/weather/lightning.h"
#include "presentation/weather/particle_controller.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

/// Rain round a camera that drives along z, under a station roof from 20 to 40 and through a
/// tunnel from 60 to 100 whose box also reaches back under the roof.
class Weather : public test::EngineTest {
protected:
    Weather() {
        addZone(boundState::station, 30, 20);
        addZone(boundState::tunnel, 70, 60);
        Object& holder = Object::create("Weather");
        // Both rain children get their Precipitation before Initialize and InitializeRain run, so
        // the controller has them to set up.
        particles = holder.add<ParticleController>();
        particles->cameraParticle = holder.addChild("cameraParticle");
        particles->cameraParticle->add<Precipitation>();
        particles->worldParticle = holder.addChild("WorldRain");
        particles->worldParticle->add<Precipitation>();
        particles->Initialize();
        particles->InitializeRain();
        holder.add<BoundsController>().watch(camera);
        runFrames();
    }

    static void addZone(boundState kind, float middle, float length) {
        Object& zone = Object::create("Zone");
        zone.setPosition({0, 0, middle});
        zone.add<Bound>().boundState = kind;
        zone.add<BoxTarget>().size = {8, 6, length};
    }

    /// Which of the two fall there: round the camera, and clear of a roof.
    std::pair<bool, bool> fallingAt(float z) {
        camera->setPosition({0, 1, z});
        // The move alone changes nothing that can be read; frames must run before the bounds
        // watcher reacts and the flags settle.
        runSeconds(0.2f);
        return {particles->cameraParticle->activeInHierarchy(),
                particles->worldParticle->activeInHierarchy()};
    }

    Ref<Object> camera = Object::create("Camera");
    Ref<ParticleController> particles;
};

TEST_F(Weather, RainKeepsOffUnderARoofAndOutOfATunnel) {
    struct Case {
        float z;
        bool around_camera;
        bool beyond_roof;
    };
    // The rows share one camera and run in order, so each also tests the change from the row
    // before. The second visit to 30 shows that the roof still works after a tunnel and open
    // track.
    for (const auto [z, around_camera, beyond_roof] : std::vector<Case>{
             {0, true, false},
             {30, false, true},
             // The station comes first where the two overlap.
             {39, false, true},
             {70, false, false},
             {95, false, false},
             {120, true, false},
             {30, false, true},
         }) {
        EXPECT_EQ(fallingAt(z), std::pair(around_camera, beyond_roof)) << "at " << z;
    }
    EXPECT_EQ(particles->cameraParticle->component<Precipitation>()->kind,
              Precipitation::Kind::Rain);
}

TEST_F(Weather, AStrikeFlashesOnceOrTwiceFadingEachTime) {
    Object& thunder = Object::create("ThunderLight");
    Light& light = thunder.add<Light>();
    light.kind = Light::Kind::Sun;
    Lightning& lightning = thunder.add<Lightning>();
    int flashes = 0;
    Lightning::flashStarted.add(&lightning, [&] { ++flashes; });

    std::vector<float> strikes;
    float last_intensity = 0;
    bool was_on = false;
    for (float time = 0; time < 300; time += timing::delta()) {
        runFrames();
        const bool on = light.enabled();
        // A flash starts on a change from off to on, so two flashes with no dark frame between
        // them would count as one here and fail against the event count.
        if (on && !was_on) {
            EXPECT_FLOAT_EQ(light.intensity, lightning.FlashStartIntensity);
            strikes.push_back(timing::now());
        } else if (on) {
            EXPECT_LE(light.intensity, last_intensity) << "a flash only fades";
        }
        was_on = on;
        last_intensity = light.intensity;
    }
    // Even with gaps of 27 s, 300 s has room for 11 strikes, so 8 leaves slack for the random
    // timing.
    ASSERT_GE(flashes, 8);
    EXPECT_EQ(flashes, std::ssize(strikes));
    // Flashes of one strike follow within a second; strikes lie 5 to 25 s apart.
    bool follows_a_flash = false;
    for (std::size_t i = 1; i < strikes.size(); ++i) {
        const float gap = strikes[i] - strikes[i - 1];
        EXPECT_TRUE(gap < 1.5f || gap >= 5) << gap;
        EXPECT_LT(gap, 27);
        const bool same_strike = gap < 1.5f;
        EXPECT_FALSE(same_strike && follows_a_flash) << "no strike has three flashes";
        // Gaps of 0.8, 12 and 0.9 s pass as two double strikes; 0.8 followed by 0.9 fails as a
        // triple.
        follows_a_flash = same_strike;
    }
}

}  // namespace
}  // namespace velmora
