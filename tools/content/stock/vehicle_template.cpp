/*
 * Puts together the template parts that vehicles share: their data, cameras and wheels. Positions
 * are derived from the `RunningGear` that also shapes the meshes, so views and axles follow when
 * its measures change. Wheels come in two forms, directly on the shell or under bogies with a
 * looping clip of their own.
 */
#include "content/stock/vehicle_template.h"

#include "content/sound/stock_sound.h"
#include "driving/stock/stock_clip.h"
#include "progression/permits/permit_ids.h"

namespace velmora {
namespace {

/// The same kinds in the same order on every car. The close ones are on the left, between the two
/// lines, where no mast stands, and high enough to clear a platform.
std::vector<Viewpoint> exteriorViews(const RunningGear& gear) {
    using enum CameraPermitType;
    const float end = gear.length / 2;
    const auto towards = [](CameraPermitType kind, Vec3 eye, Vec3 direction) {
        return Viewpoint{kind, eye, eye + direction};
    };
    // The front is at -`end`. For a length of 20 the first eye is at z = -4.5 and looks back, the
    // second at 7.5 and looks forward, and the third at -11.2, ahead of the coupling. The last
    // sits 0.25 behind the rear axle of the front bogie.
    return {towards(Dynamic, {-0.6f, 1.75f, 5.5f - end}, {-0.36f, 0, 1}),
            towards(EngineSide, {1.2f, 1.55f, end - 2.5f}, {-0.12f, 0, -1}),
            towards(Side, {1.3f, 1.25f, -end - 1.2f}, {-0.3f, 0, 1}),
            towards(Wheel, {0.72f, 0.55f, gear.axleOffsets().back() + 0.25f - gear.bogie_at},
                    {-0.62f, 0, -1})};
}

TemplateNode& addWheelSet(TemplateNode& parent, std::string name, float z, const RunningGear& gear,
                          ModelShelf& shelf) {
    // The mesh is centred on its axle, so raising it by the radius sets the wheels on the rails
    // and lets them spin in place.
    TemplateNode& axle = parent.addChild(std::move(name)).place({0, gear.wheel_radius, z});
    return shelf.show(axle, "wheel_set", gear.wheelSet(), {{"snow", 0}}, stock::kSmallPartsUntil);
}

}  // namespace

void makeViewpoint(TemplateNode& node, CameraCategory category, const Viewpoint& view) {
    // Only the direction to `aim` counts, not its distance, but the two points must differ.
    node.place(view.eye, lookRotation(view.aim - view.eye))
        .add("AngleClass", {{"category", category},
                            {"angle", view.kind},
                            {"Angle_id", permitIdOf(view.kind)},
                            {"_State", view.state}});
}

void addViewpoints(TemplateNode& holder, CameraCategory category,
                   const std::vector<Viewpoint>& views) {
    for (const Viewpoint& view : views) {
        makeViewpoint(holder.addChild(std::string(nameOf(view.kind))), category, view);
    }
}

void makeVehicle(TemplateNode& vehicle, TemplateNode& shell, CoachModel kind,
                 const RunningGear& gear, float weight) {
    vehicle.add("TrainLength", {{"length", gear.length}, {"CoachType", kind}, {"weight", weight}})
        .add("CompartmentData")
        .add("ExteriorData", {{"DataExterior", shell.reference()}})
        .add("WheelData");
    addViewpoints(vehicle.addChild("exteriorAngles"), CameraCategory::Exterior,
                  exteriorViews(gear));
    if (kind != CoachModel::Engine) addCarSound(vehicle);
}

void addWheelSets(TemplateNode& shell, const RunningGear& gear, ModelShelf& shelf) {
    for (const float end : stock::kBothWays) {
        for (const float offset : gear.axleOffsets()) {
            // With bogies at 3 and offsets of 0.6 either way, the axles lie at 2.4, 3.6, -3.6 and
            // -2.4.
            addWheelSet(shell, "axle", end * gear.bogie_at + offset, gear, shelf).add("WheelType");
        }
    }
}

void addDrivenBogies(TemplateNode& body, const RunningGear& gear, ModelShelf& shelf) {
    constexpr float kTurnTime = 0.25f;
    for (const float end : stock::kBothWays) {
        TemplateNode& bogie = body.addChild("bogie").place({0, 0, end * gear.bogie_at});
        JsonList tracks;
        for (const float offset : gear.axleOffsets()) {
            // Numbered by the tracks so far, so names are unique within a bogie and each track
            // finds its own axle. The other bogie can repeat them, as it has its own clip.
            const std::string name = "axle" + std::to_string(tracks.size());
            addWheelSet(bogie, name, offset, gear, shelf).add("WheelType", {{"isAvailable", true}});
            // Each key is a time followed by angles. The last key falls on the clip's full length
            // and ends a whole turn, so the loop has no jump; the minus sign rolls the top of the
            // wheel towards -z, the way the vehicle faces.
            tracks.emplace_back(JsonFields{
                {"target", name}, {"rotation", std::array{Vec4(0), Vec4(kTurnTime, -360, 0, 0)}}});
        }
        bogie.add("Animation", stockClip(kTurnTime, true, tracks)).add("WheelSec");
    }
}

JsonFields stockClip(float length, bool loop, const JsonList& tracks) {
    const JsonFields clip{{"length", length}, {"loop", loop}, {"tracks", tracks}};
    return {{"clips", JsonFields{{kStockClip, clip}}}};
}

}  // namespace velmora
