#pragma once

#include "platform/graphics/scatter.h"
#include "platform/scene/rostered.h"

namespace velmora {

struct SceneView;

/// Gives off soft puffs, such as exhaust smoke, that stay behind in the world. Scaled time.
class ParticleSystem : public Rostered<ParticleSystem> {
public:
    struct Burst {
        /// Seconds into each cycle.
        float time = 0;
        int count = 0;

        VELMORA_FIELDS(Burst, time, count);
    };

    /// Particles a second.
    float rate = 10;
    std::vector<Burst> bursts;
    float cycle = 5;
    bool play_on_enable = true;

    float lifetime = 2;
    /// At birth, in the object's space.
    Vec3 velocity = kUp;
    /// The most that is added to the velocity at random, along each axis.
    float spread = 0.2f;
    float start_radius = 0.15f;
    float end_radius = 0.8f;
    /// It is lit by the day, and fades out over the lifetime.
    Color color{0.4f, 0.4f, 0.42f, 0.35f};

    VELMORA_FIELDS(ParticleSystem, rate, bursts, cycle, play_on_enable, lifetime, velocity, spread,
                   start_radius, end_radius, color);

    void play();
    /// Particles in the air live out their time.
    void stop() { playing = false; }
    bool isPlaying() const { return playing; }
    int particleCount() const { return static_cast<int>(particles.size()); }

    void show(SceneView& view) const;

private:
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        float age;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    int birthsDuring(float delta);

    std::vector<Particle> particles;
    Scatter scatter{0};
    bool playing = false;
    float cycle_time = 0;
    /// The fraction of a particle that the rate still owes.
    float owed = 0;
    std::optional<Vec3> last_position;
};

}  // namespace velmora
