/*
 * Ages, gives birth to and draws puffs that keep the place and velocity they were born with. Each
 * `LateUpdate` first ages the particles and drops the expired ones, then asks `birthsDuring` for
 * new ones while playing; `show` works out position, size and fade from the age alone.
 */
#include "platform/graphics/effects/particle_system.h"

#include "platform/assets/component_type.h"
#include "platform/graphics/view/scene_view.h"
#include "platform/scene/timing.h"

namespace velmora {
namespace {

constexpr int kMostParticles = 400;

}  // namespace

VELMORA_COMPONENT(ParticleSystem);

void ParticleSystem::play() {
    // Playing again while it plays must not restart the cycle, or its bursts would repeat.
    if (!playing) cycle_time = 0;
    playing = true;
}

void ParticleSystem::OnEnable() {
    Rostered::OnEnable();
    if (play_on_enable) play();
}

void ParticleSystem::OnDisable() {
    Rostered::OnDisable();
    stop();
    particles.clear();
    // Otherwise the first births after enabling again would be strewn along the way from the old
    // place.
    last_position.reset();
}

void ParticleSystem::LateUpdate() {
    const float delta = timing::delta();
    for (Particle& particle : particles) particle.age += delta;
    std::erase_if(particles, [&](const Particle& particle) { return particle.age >= lifetime; });

    const Vec3 position = object().position();
    // Births beyond the room left are dropped, not put off, so the count stays within
    // `kMostParticles`.
    const int births =
        playing ? std::min(birthsDuring(delta), kMostParticles - particleCount()) : 0;
    for (int i = 0; i < births; ++i) {
        // Spread along the way since the last frame, so that a fast train leaves no beads.
        const Vec3 origin = lerp(last_position.value_or(position), position, scatter.between(0, 1));
        particles.push_back(
            {origin, object().rotation() * velocity + scatter.inCube() * spread, 0});
    }
    last_position = position;
}

int ParticleSystem::birthsDuring(float delta) {
    // At a rate of 10 and frames of 0.016 s, 0.16 is owed each frame; the seventh reaches 1.12,
    // which gives one birth and leaves 0.12.
    owed = std::clamp(owed + rate * delta, 0.0f, float{kMostParticles});
    int births = static_cast<int>(owed);
    owed -= static_cast<float>(births);
    for (const Burst& burst : bursts) {
        // The time until the burst next falls due, across the end of the cycle too: with a cycle
        // of 5, at 4.99 a burst at 0 is 0.01 away.
        const float wait = glm::mod(burst.time - cycle_time, cycle);
        if (wait < delta) births += std::clamp(burst.count, 0, kMostParticles);
    }
    cycle_time = glm::mod(cycle_time + delta, cycle);
    return births;
}

void ParticleSystem::show(SceneView& view) const {
    const Vec3 lit = color.rgb() * (view.ambience.sky_light + view.ambience.direct_light * 0.6f);
    for (const Particle& particle : particles) {
        const float life = particle.age / lifetime;
        // The air slows it to a halt by the end of its life.
        const Vec3 center = view.viewpoint.offsetOf(particle.origin) +
                            particle.velocity * particle.age * (1 - life / 2);
        // The square root makes it swell fast at first: a quarter of the way through its life it
        // has done half its growth.
        const float radius = lerp(start_radius, end_radius, std::sqrt(life));
        // A puff at the eye would fill the screen, many times over.
        const float distant = inverseLerp(2 * radius, 4 * radius, glm::length(center));
        if (distant > 0)
            view.addDisc(center, radius, Vec4(lit, 1) * color.a * (1 - life) * distant);
    }
}

}  // namespace velmora
