/*
 * Adds up bends and climbs into poses one step apart, between which poseAt() interpolates.
 * Headings are in degrees, 0 along z and 90 along x, and chainage is measured on the level, since
 * climbs change only the height.
 */
#include "content/routes/plan/alignment.h"

namespace velmora {

namespace {

constexpr float kSampleStep = 1;

float totalAt(const std::vector<Transition>& transitions, float chainage) {
    float total = 0;
    for (const Transition& transition : transitions) total += transition.partAt(chainage);
    return total;
}

}  // namespace

Vec3 Pose::ahead() const {
    return {std::sin(glm::radians(heading)), 0, std::cos(glm::radians(heading))};
}

Vec3 Pose::right() const {
    return glm::cross(kUp, ahead());
}

Vec3 Pose::localOf(Vec3 point) const {
    const Vec3 gap = point - position;
    return {glm::dot(gap, right()), gap.y, glm::dot(gap, ahead())};
}

Alignment::Alignment(Pose start, float length, const std::vector<Transition>& bends,
                     const std::vector<Transition>& climbs) {
    // Summed in double: thousands of float steps would drift visibly.
    glm::dvec3 position = start.position;
    // Runs past the length, so that even a length of 0 leaves the two samples that poseAt() needs.
    for (float chainage = 0; chainage <= length + kSampleStep; chainage += kSampleStep) {
        position.y = start.position.y + totalAt(climbs, chainage);
        samples.push_back({position, start.heading + totalAt(bends, chainage)});
        // The heading in the middle of a step follows a bend more closely than the one at its
        // start.
        const Pose half_way{.heading = start.heading + totalAt(bends, chainage + kSampleStep / 2)};
        position += half_way.ahead() * kSampleStep;
    }
}

Pose Alignment::poseAt(float chainage) const {
    const float end = static_cast<float>(samples.size() - 1) * kSampleStep;
    const float inside = std::clamp(chainage, 0.0f, end);
    const auto index = std::min(static_cast<std::size_t>(inside / kSampleStep), samples.size() - 2);
    const float fraction = inside / kSampleStep - static_cast<float>(index);
    Pose pose{lerp(samples[index].position, samples[index + 1].position, fraction),
              lerp(samples[index].heading, samples[index + 1].heading, fraction)};
    // Beyond either end the line goes on straight and level: a chainage of -5 lies 5 behind the
    // start.
    if (chainage != inside) pose.position += pose.ahead() * (chainage - inside);
    return pose;
}

}  // namespace velmora
