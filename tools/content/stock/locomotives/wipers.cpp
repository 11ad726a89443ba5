/*
 * Builds wiper arms as child objects that lie against the front of a hull, with a rotation track
 * for each. `add` measures the lie of the glass from points on the hull's front, places the arm
 * there and appends its track; `animate` then hands the gathered tracks to one clip on the body.
 * Wipers must therefore be added before `animate` is called, as later tracks would miss the clip.
 */
#include "content/stock/locomotives/wipers.h"

#include "content/sound/stock_sound.h"
#include "content/stock/shapes/fittings.h"
#include "content/stock/vehicle_template.h"

namespace velmora {
namespace {

constexpr float kSweepTime = 1.4f;
constexpr int kSweepKeys = 12;
constexpr float kParkedAngle = 84;
constexpr float kFarthestAngle = -35;
constexpr float kOffGlass = 0.035f;

MeshBuilder wiperArm(float length) {
    // The second bar is the blade: it overlaps the arm and runs from 30% of the length to its end,
    // so from 0.15 to 0.5 for a length of 0.5.
    MeshBuilder mesh;
    addRail(mesh, {{0, 0, 0}, {0.012f, length * 0.65f, -0.008f}}, 0.004f, stock::kIron);
    addRail(mesh, {{0, length * 0.3f, 0}, {0, length, 0}}, 0.006f, stock::kBlack);
    return mesh;
}

}  // namespace

void Wipers::add(TemplateNode& holder, const std::string& holder_name, const Hull& hull,
                 const Stencil& pane) {
    const Vec2 size = pane.most() - pane.least();
    const float x = pane.least().x + size.x * 0.6f;
    const Vec3 foot = hull.onFront({x, pane.least().y});
    const Vec3 upward = hull.onFront({x, pane.most().y}) - foot;
    const Vec3 across = foot - hull.onFront({x - size.x * 0.3f, foot.y});
    // `across` runs towards +x and `upward` runs up the glass, so their cross product points into
    // the vehicle; the foot is moved against it to stand off the pane.
    const Vec3 inward = glm::normalize(glm::cross(across, upward));
    const Vec3 lie = toEuler(lookRotation(inward, upward));
    const auto poseAt = [&](float swing) {
        return Vec3(lie.x, lie.y, lie.z + lerp(kParkedAngle, kFarthestAngle, swing));
    };

    // Each call appends one track, so the count gives a fresh name to the object and its mesh.
    const std::string name = "wiper" + std::to_string(tracks.size());
    TemplateNode& arm =
        holder.addChild(name).place(foot - inward * kOffGlass, fromEuler(poseAt(0)));
    shelf.show(arm, name, wiperArm(std::min(glm::length(upward) * 0.9f, size.x * 0.58f)),
               {{"snow", 0}}, stock::kMiddleFrom);

    std::vector<Vec4> keys;
    // The cosine takes the swing from 0 to 1 and back: key 0 is parked, key 6 at 0.7 is farthest
    // out and key 12 at 1.4 is parked again, so the clip ends in the pose it began with.
    for (int key = 0; key <= kSweepKeys; ++key) {
        const float share = static_cast<float>(key) / kSweepKeys;
        keys.emplace_back(share * kSweepTime,
                          poseAt((1 - std::cos(glm::radians(360 * share))) / 2));
    }
    tracks.emplace_back(JsonFields{{"target", holder_name + "/" + name}, {"rotation", keys}});
}

void Wipers::animate(TemplateNode& body) const {
    TemplateNode& sound = body.addChild("wiper_sound").place({0, 1.7f, 0});
    sound.add("AudioSource",
              {{"clip", builtInSound("wipers")}, {"min_distance", 2}, {"max_distance", 25}});
    body.add("Animation", stockClip(kSweepTime, false, tracks))
        .add("WiperAnim", {{"anima", body.reference()}, {"wiperSound", sound.reference()}});
}

}  // namespace velmora
