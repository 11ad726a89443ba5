/*
 * Builds one pantograph as a chain of nodes, base, lower arm, upper arm and head, each hanging on
 * the one before. A single angle drives all three joints, and a clip turns them from folded to the
 * height of the wire above this foot. The mesh functions draw each part around its own joint, so
 * the meshes, the joint positions and the angles must be changed together.
 */
#include "content/stock/locomotives/pantograph.h"

#include "content/routes/plan/track_measures.h"
#include "content/sound/stock_sound.h"
#include "content/stock/shapes/fittings.h"
#include "content/stock/vehicle_template.h"
#include "driving/stock/panto_anim.h"

namespace velmora {
namespace {

using namespace stock;

constexpr float kClipLength = 0.367f;
// Both arms have this length. The joint angles below rely on it to keep the head straight above
// the hinge.
constexpr float kArmLength = 0.72f;
constexpr float kHingeHeight = 0.13f;
constexpr float kHeadHeight = 0.06f;
constexpr float kFoldedAngle = 2.5f;
constexpr float kSeenUntil = 90;

MeshBuilder baseFrame(Color color) {
    MeshBuilder mesh;
    for (const Vec3 foot : {Vec3(0.24f, 0, 0), Vec3(-0.24f, 0, 0), Vec3(0, 0, 0.55f)}) {
        addInsulator(mesh, foot, kHingeHeight);
    }
    const float y = kHingeHeight;
    // The first point is repeated at the end to close the triangle.
    addRail(mesh, {{0.24f, y, 0}, {-0.24f, y, 0}, {0, y, 0.55f}, {0.24f, y, 0}}, 0.018f, color);
    return mesh;
}

MeshBuilder lowerArm(Color color) {
    MeshBuilder mesh;
    addRail(mesh, {{0, 0, 0}, {0, 0, kArmLength}}, 0.028f, color);
    addRail(mesh, {{0.06f, -0.03f, 0.12f}, {0.03f, -0.02f, kArmLength}}, 0.009f, kSteel);
    return mesh;
}

MeshBuilder upperArm(Color color) {
    MeshBuilder mesh;
    // The arm runs back towards negative z, against the lower arm, from one point at the knee to
    // two at the head.
    addRail(mesh, {{0.15f, 0, -kArmLength}, {0, 0, 0}, {-0.15f, 0, -kArmLength}}, 0.015f, color);
    return mesh;
}

MeshBuilder head() {
    MeshBuilder mesh;
    // The strips lie slightly below the top of the head, and their outer ends bend down to meet at
    // z = 0.
    const float y = kHeadHeight - 0.012f;
    for (const float z : {-0.07f, 0.07f}) {
        addRail(mesh, {{-0.46f, -0.04f, 0}, {-0.32f, y, z}, {0.32f, y, z}, {0.46f, -0.04f, 0}},
                0.014f, kIron);
    }
    addRail(mesh, {{-0.32f, y, 0}, {-0.15f, 0, 0}, {0.15f, 0, 0}, {0.32f, y, 0}}, 0.012f, kSteel);
    return mesh;
}

}  // namespace

TemplateNode& addPantograph(TemplateNode& body, Vec3 foot, Color color, ModelShelf& shelf) {
    const bool at_front = foot.z < 0;
    // The back pantograph is turned half round, so the two are mirror images and share the same
    // meshes and angles.
    TemplateNode& base =
        body.addChild("pantograph").place(foot, angleAxis(at_front ? 0 : 180, kUp));
    shelf.show(base, "pantograph_base", baseFrame(color), {}, kSmallPartsUntil);

    struct Joint {
        const char* name;
        Vec3 position;
        /// Its turn for each degree that the lower arm rises.
        float turn;
        MeshBuilder mesh;
    };
    // The turns add up to 0, so the head stays level. If the lower arm rises by 30 degrees, the
    // joints turn by -30, 60 and -30: the upper arm then leans back by the same angle and both
    // arms add equal height.
    const Joint joints[] = {{"lower", {0, kHingeHeight, 0}, -1, lowerArm(color)},
                            {"upper", {0, 0, kArmLength}, 2, upperArm(color)},
                            {"head", {0, 0, -kArmLength}, -1, head()}};
    const float rise = measures::kWireHeight - foot.y - kHingeHeight - kHeadHeight;
    // Each arm lifts the head by its length times the sine of the angle. A rise of 0.72 gives 0.72
    // / 1.44 = 0.5, or 30 degrees. The clamp keeps `asin` in its domain: a wire out of reach gives
    // upright arms, and one below the folded head gives 0.
    const float raised = glm::degrees(std::asin(clamp01(rise / (2 * kArmLength))));

    TemplateNode* parent = &base;
    std::string path;
    JsonList tracks;
    for (const Joint& joint : joints) {
        // The resting pose equals the first key of the clip, so nothing jumps when it starts.
        parent = &parent->addChild(joint.name)
                      .place(joint.position, angleAxis(joint.turn * kFoldedAngle, kRight));
        shelf.show(*parent, std::string("pantograph_") + joint.name, joint.mesh, {}, kSeenUntil);
        // The path grows with the chain, to "lower/upper/head", and is relative to the base, which
        // carries the animation.
        path += (path.empty() ? "" : "/") + std::string(joint.name);
        const std::array keys{Vec4(0, joint.turn * kFoldedAngle, 0, 0),
                              Vec4(kClipLength, joint.turn * raised, 0, 0)};
        tracks.emplace_back(JsonFields{{"target", path}, {"rotation", keys}});
    }
    TemplateNode& motor = base.addChild("motor");
    motor.add("AudioSource",
              {{"clip", builtInSound("pantograph")}, {"min_distance", 3}, {"max_distance", 40}});
    // The spark hangs on the base at the height of the wire, so it does not move with the arms.
    TemplateNode& spark = base.addChild("spark").place({0, measures::kWireHeight - foot.y, 0});
    spark.add(
        "AudioSource",
        {{"clip", builtInSound("pantograph_spark")}, {"min_distance", 3}, {"max_distance", 40}});
    return base.add("Animation", stockClip(kClipLength, false, tracks))
        .add("PantoAnim", {{"anima", base.reference()},
                           {"pantoAudio", motor.reference()},
                           {"spark", spark.reference()},
                           {"area", at_front ? PantoAnim::_pos::Front : PantoAnim::_pos::Back}});
}

}  // namespace velmora
