/*
 * Builds a small outdoor scene, stands copies of models nose to tail along a track and aims a
 * camera at the first of them. The constructor strips the templates, adds its own track meshes to
 * the same bundle and loads both through one library. Calls must then come in order: `show` at
 * least once, then `frame`, which reads the subject that `show` stored. No `show` may follow
 * `frame`, because `show` measures boxes along the world's axes and `frame` turns the stage away
 * from them. Heights count from the rail heads, which lie at 0.
 */
#include "content/pictures/showcase.h"

#include <nlohmann/json.hpp>

#include "content/kit/mesh_builder.h"
#include "content/kit/template_node.h"
#include "content/routes/plan/track_measures.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/component_type.h"
#include "platform/assets/template.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/sky/sky.h"

namespace velmora {

namespace {

using Json = nlohmann::ordered_json;

// Sets the sky and is also the hour for which `frame` looks up the sun's direction; the two must
// agree, or the stage is turned to a sun that stands elsewhere.
constexpr float kHour = 14.5f;
/// Bearings from +z towards +x, with the nose of what is shown towards -z (bearing 180).
constexpr float kCameraBearing = 142;
/// The sun lights the nose a little and the side fully.
constexpr float kSunBearing = 118;
constexpr float kFieldOfView = 24;
/// The share of the picture's width and height that the subject may take: cards of other shapes
/// crop the picture's edges.
constexpr Vec2 kRoom{0.72f, 0.62f};
/// The subject stands a little below the middle, with the sky above it.
constexpr float kDropBelowMiddle = 0.06f;

/// Between the buffers of two cars.
constexpr float kCouplingGap = 0.04f;

// Half the length of the rails and the ballast, and the radius of the ground, so that the track
// ends at the rim of the meadow.
constexpr float kTrackReach = 290;
constexpr float kGroundLevel = -0.42f;
constexpr float kSleeperSpacing = 0.4f;
constexpr Color kGrass = Color::hex(0x87B65E);
constexpr Color kBallast = Color::hex(0x9A958E);
constexpr Color kStainedBallast = Color::hex(0x6E655C);
constexpr Color kSleeper = Color::hex(0x7D766C);
constexpr Color kRailSide = Color::hex(0x54402F);
constexpr Color kRailHead = Color::hex(0xC9CDD2);

/// The template without the components that only the game knows: what is left is its looks.
std::string lookOnly(const std::string& template_json) {
    Json top = Json::parse(template_json);
    // Walks the tree with a stack instead of recursion. The pointers stay valid because the
    // `children` arrays are never resized; just the `components` arrays are replaced.
    std::vector<Json*> open{&top};
    while (!open.empty()) {
        Json& object = *open.back();
        open.pop_back();
        if (object.contains("components")) {
            Json& components = object["components"];
            // Starts as an explicit array, so that an object that loses all its components is
            // written with an empty list and not with null.
            Json kept = Json::array();
            for (Json& component : components) {
                if (ComponentType::named(component.value("component", "")) != nullptr) {
                    kept.push_back(std::move(component));
                }
            }
            components = std::move(kept);
        }
        if (object.contains("children")) {
            for (Json& child : object["children"]) open.push_back(&child);
        }
    }
    return top.dump();
}

// A fan of 64 triangles around the origin. Corner k stands at 360k/64 degrees from +z towards +x,
// so corner 16 lies on +x, and corner 64 closes the circle on corner 0.
MeshBuilder ground() {
    constexpr int kSides = 64;
    MeshBuilder mesh;
    for (int i = 0; i < kSides; ++i) {
        const auto corner = [](int k) {
            const float turn = glm::radians(360.0f * static_cast<float>(k) / kSides);
            return Vec3(std::sin(turn), 0, std::cos(turn)) * kTrackReach;
        };
        mesh.triangle({{0, kGroundLevel, 0}, kUp, kGrass},
                      {corner(i) + Vec3(0, kGroundLevel, 0), kUp, kGrass},
                      {corner(i + 1) + Vec3(0, kGroundLevel, 0), kUp, kGrass});
    }
    return mesh;
}

MeshBuilder ballast() {
    constexpr float kTop = -0.105f;
    // Five points make four sides, numbered from 0: sides 1 and 2 are the flat top, which is
    // painted as stained, and 0 and 3 are the slopes. The feet reach 0.05 below the ground, so
    // that no gap shows along the edge.
    const Outline section{{-1.55f, kGroundLevel - 0.05f},
                          {-0.88f, kTop},
                          {0, kTop},
                          {0.88f, kTop},
                          {1.55f, kGroundLevel - 0.05f}};
    const std::array<Mat4, 2> ends{placed({0, 0, -kTrackReach}), placed({0, 0, kTrackReach})};
    MeshBuilder mesh;
    mesh.sweep(
        section, ends,
        {.paint = [](int, int side) { return side == 1 || side == 2 ? kStainedBallast : kBallast; },
         .closed = false});
    return mesh;
}

MeshBuilder sleepers() {
    constexpr float kReach = 60;
    MeshBuilder mesh;
    for (float z = -kReach; z <= kReach; z += kSleeperSpacing) {
        // The top, at -0.06, stands 0.045 above the ballast and just above the rails' feet at
        // -0.07, so the rails appear to sit in the sleepers. The underside is hidden 0.005 below
        // the ballast's top.
        mesh.block({-0.7f, -0.11f, z - 0.06f}, {0.7f, -0.06f, z + 0.06f}, kSleeper);
    }
    return mesh;
}

MeshBuilder rails() {
    constexpr float kWidth = 0.05f;
    const std::array<Mat4, 2> ends{placed({0, 0, -kTrackReach}), placed({0, 0, kTrackReach})};
    MeshBuilder mesh;
    // Half a gauge plus half a head's width from the centre puts the inner edges of the two heads
    // exactly one gauge apart.
    for (const float middle : {-(measures::kGauge + kWidth) / 2, (measures::kGauge + kWidth) / 2}) {
        const Outline section{{middle - kWidth, -0.07f},
                              {middle - kWidth / 2, 0},
                              {middle + kWidth / 2, 0},
                              {middle + kWidth, -0.07f}};
        mesh.sweep(section, ends,
                   {.paint = [](int, int side) { return side == 1 ? kRailHead : kRailSide; },
                    .closed = false});
    }
    return mesh;
}

// The box around the active renderers in the tree. Parts that are switched off are left out, since
// they would push the camera back for something that does not show.
Bounds boundsOf(Object& object) {
    Bounds box;
    for (const Ref<MeshRenderer>& renderer : object.componentsInTree<MeshRenderer>()) {
        if (renderer->object().activeInHierarchy()) box.include(renderer->bounds());
    }
    return box;
}

float bearingOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// The inverse of `bearingOf` when the elevation is 0, and of unit length: bearing 180 at elevation
// 0 gives (0, 0, -1), the way the noses point.
Vec3 directionAt(float bearing, float elevation) {
    const float turn = glm::radians(bearing);
    const float rise = glm::radians(elevation);
    return {std::sin(turn) * std::cos(rise), std::sin(rise), std::cos(turn) * std::cos(rise)};
}

}  // namespace

Showcase::Showcase(const Bundle& models) {
    Bundle set;
    for (const auto& [path, bytes] : models.files()) {
        set.addFile(path, path.ends_with(AssetLibrary::kTemplateSuffix) ? lookOnly(bytes) : bytes);
    }
    TemplateNode track("Track");
    const auto add = [&](const std::string& name, const MeshBuilder& mesh, JsonFields material,
                         bool casts_shadow) {
        track.addChild(name).add("MeshRenderer", {{"mesh", set.addMesh("showcase/" + name, mesh)},
                                                  {"material", std::move(material)},
                                                  {"casts_shadow", casts_shadow}});
    };
    add("ground", ground(), {{"grain", 0.2f}}, false);
    add("ballast", ballast(), {{"grain", 0.5f}, {"grain_size", 0.035f}}, false);
    add("sleepers", sleepers(), {{"grain", 0.3f}, {"grain_size", 0.05f}}, true);
    add("rails", rails(), {{"gloss", 0.4f}}, true);
    set.addTemplate("showcase/track", track);
    // Made after the track has been added, so that `loadTemplate` finds the models and the track
    // in one library.
    library = set.library();

    const Ref<Sky> sky = Object::create("Sky").add<Sky>();
    sky->time_of_day = kHour;
    sky->clouds = Sky::Clouds::Still;
    // Turned by `frame`, so that the sun stands where the lighting wants it.
    stage = Object::create("Stage");
    instantiate(library->loadTemplate("showcase/track"), stage);
    camera = Object::create("Camera").add<Camera>();
    camera->field_of_view = kFieldOfView;
}

Object& Showcase::model(const std::string& template_path) {
    return library->loadTemplate(template_path);
}

Object& Showcase::show(Object& original) {
    Object& copy = instantiate(original, stage);
    // Clears whatever offset the original had within its template, such as a car's place in its
    // set, so that the boxes below are measured from the track's origin.
    copy.setLocalPosition(Vec3(0));
    copy.setLocalRotation(kNoRotation);
    // The stage is not turned yet, so boxes in the world are boxes on the track.
    if (last_shown) {
        // Example: if the last car ends at z = 5 and the copy, at the origin, begins at z = -6,
        // the reach is 11. Moved by 11.04, the copy begins at 5.04, one coupling gap behind.
        const float reach = boundsOf(*last_shown).max.z - boundsOf(copy).min.z;
        copy.setLocalPosition({0, 0, reach + kCouplingGap});
    }
    if (!subject) subject = copy;
    last_shown = copy;
    return copy;
}

void Showcase::frame(Framing framing) {
    const float sun = bearingOf(ambienceAt(kHour, SkyMood::Fair).sun_direction);
    // Turns the track and not the sky. With the sun at bearing 200 the stage turns by 82, which
    // brings the stage's own bearing 118 round to 200.
    stage->setLocalEuler({0, sun - kSunBearing, 0});
    // Measured after the turn, because the camera is placed in the world. Cars coupled behind the
    // subject do not count and may run out of the picture.
    const Bounds box = boundsOf(*subject);
    // The 0 as fourth component makes the matrix turn the direction without moving it.
    const Vec3 back =
        stage->worldMatrix() * Vec4(directionAt(kCameraBearing, framing.elevation), 0);
    const Quat turn = lookRotation(-back);
    const Vec3 right = turn * kRight;
    const Vec3 up = turn * kUp;
    // A closeness of 1.2 raises the shares from 0.72 and 0.62 to 0.864 and 0.744. Scaling the
    // tangents below by them narrows the view into which the corners must fit.
    const Vec2 room = kRoom * framing.closeness;
    const float tan_y = std::tan(glm::radians(kFieldOfView / 2)) * room.y;
    const float tan_x = std::tan(glm::radians(kFieldOfView / 2)) * Camera::aspect() * room.x;
    // The camera stands far enough back along `back` that every corner of the box fits.
    float distance = 0;
    const Vec3 middle = box.center();
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the x, y and z sides: 5 is binary 101, so it takes the
        // greatest x, the least y and the greatest z.
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec3 offset = point - middle;
        const float nearer = glm::dot(offset, back);
        // A corner that is `nearer` to the camera than the middle is seen from `distance -
        // nearer`, and its sideways offset may be at most `tan_x` times that. Solved for the
        // distance: 3 to the side and 2 nearer, with a tangent of 0.25, needs 3 / 0.25 + 2 = 14.
        // The largest need of all corners wins.
        distance = std::max({distance, std::abs(glm::dot(offset, right)) / tan_x + nearer,
                             std::abs(glm::dot(offset, up)) / tan_y + nearer});
    }
    // The picture covers 2 * distance * tan(12°) in height at the subject's middle, about 21.3 at
    // distance 50, so the camera rises by about 1.28. It is not tilted, so the subject sinks by
    // that share of the picture.
    const float drop = 2 * distance * std::tan(glm::radians(kFieldOfView / 2)) * kDropBelowMiddle;
    camera->object().setPosition(middle + back * distance + up * drop);
    camera->object().setRotation(turn);
}

}  // namespace velmora
