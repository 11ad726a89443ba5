/*
 * Assembles the tree of nodes for a locomotive and wires its components together by reference.
 * `addLocomotive` sets the order: the shell, bogies and roof equipment first, then the cab, whose
 * `CabParts` supply the controls, the views and the interior data. One `Wipers` object passes
 * through the cab and the outer windscreen before it is animated. Throughout, the nose points
 * towards negative z and lengths are halved to find the ends.
 */
#include "content/stock/locomotives/locomotive_template.h"

#include "content/sound/stock_sound.h"
#include "content/stock/locomotives/cab.h"
#include "content/stock/locomotives/pantograph.h"
#include "driving/controls/cab_object.h"
#include "platform/graphics/light.h"
#include "platform/graphics/material.h"
#include "progression/permits/permit_ids.h"

namespace velmora {
namespace {

constexpr Color kLampLight = Color::hex(0xFFF3D6);

void showShell(TemplateNode& shell, const Locomotive& locomotive, ModelShelf& shelf) {
    // The bound function holds just the address of `locomotive`, so the locomotive must outlive
    // every call that the shelf makes to it.
    shelf.showByDistance(shell, "body", std::bind_front(&Locomotive::body, &locomotive),
                         ModelShelf::paintwork());
    // The model is shown in addition to the body, which then still brings the frames and fittings.
    if (!locomotive.model) return;
    shell.addChild("model").add("MeshRenderer",
                                {{"mesh", shelf.file("model.glb", *locomotive.model)},
                                 {"material", ModelShelf::paintwork()}});
}

void addOuterWipers(TemplateNode& cabin, const Locomotive& locomotive, Wipers& wipers) {
    // A locomotive drawn from a model file has no volumes, and `front()` on an empty vector is
    // undefined.
    if (locomotive.volumes.empty()) return;
    const Locomotive::Volume& cab = locomotive.volumes.front();
    for (const Mark& mark : cab.marks) {
        // Every pane of glass seen from the front of the first volume gets wipers, so a windscreen
        // split into two marks is handled as two panes.
        if (mark.kind == Mark::Kind::Glass && mark.stencil.view == Stencil::View::Front) {
            wipers.add(cabin, "cabin", cab.hull, mark.stencil);
        }
    }
}

/// The light of the lamps on the track ahead of the nose at `front`: a pool that is brightest a
/// few metres out and fades along and across, just over the rails. Its alpha is its strength.
MeshBuilder beamPool(float front) {
    struct Row {
        float ahead, half_width, strength;
    };
    // The rows run outwards from the nose and must stay in order of `ahead`, as neighbouring rows
    // are joined into strips. The last has no strength, so the pool ends without an edge.
    constexpr std::array<Row, 6> kRows{{{0, 0.9f, 0.25f},
                                        {3, 1.4f, 0.48f},
                                        {8, 2.0f, 0.5f},
                                        {16, 2.6f, 0.32f},
                                        {27, 3.2f, 0.14f},
                                        {42, 3.8f, 0}}};
    constexpr std::array kAcross{-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};
    // One share for each entry of `kAcross`, so both arrays must keep the same length. The outer
    // zeros fade the sides: 8 ahead, the strength is 0.5 in the middle, 0.35 halfway out and 0 at
    // the edge.
    constexpr std::array kAcrossShare{0.0f, 0.7f, 1.0f, 0.7f, 0.0f};
    constexpr float kOverRails = 0.04f;
    const auto corner = [&](const Row& row, std::size_t column) {
        // For a locomotive 12 long `front` is 6, so the row 42 ahead lies at z = -48.
        return ModelVertex{
            .position = {row.half_width * kAcross[column], kOverRails, -front - row.ahead},
            .normal = kUp,
            .color = Color::hex(0xFFFFFF, row.strength * kAcrossShare[column])};
    };
    MeshBuilder pool;
    // Both loops stop one short because each step uses the next row and column as well. Six rows
    // and five columns give 20 quads.
    for (std::size_t row = 0; row + 1 < kRows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < kAcross.size(); ++column) {
            const ModelVertex near = corner(kRows[row], column);
            const ModelVertex near_right = corner(kRows[row], column + 1);
            const ModelVertex far = corner(kRows[row + 1], column);
            const ModelVertex far_right = corner(kRows[row + 1], column + 1);
            // Both triangles run clockwise as seen from above; keep them alike, or half of each
            // quad would face the other way.
            pool.triangle(near, far, far_right);
            pool.triangle(near, far_right, near_right);
        }
    }
    return pool;
}

std::string addHeadlight(TemplateNode& body, const Locomotive& locomotive, ModelShelf& shelf) {
    // The whole group starts switched off. Its reference is returned so that the headlight control
    // in the cab can be given the pool, beam and lamps as one object.
    TemplateNode& headlight = body.addChild("headlight").deactivate();
    // Black until the drive gives it the beam material, so that it adds nothing elsewhere.
    TemplateNode& pool =
        shelf.show(headlight.addChild("pool"), "beam_pool", beamPool(locomotive.gear.length / 2),
                   {{"color", Color::hex(0x000000)}, {"blend", Blend::Additive}, {"unlit", true}});
    headlight.add("CabComponent", {{"_lightbeamObj", JsonList{pool.reference()}}});
    headlight.addChild("beam")
        .place({0, 1.1f, -locomotive.gear.length / 2}, fromEuler({4, 180, 0}))
        .add("Light", {{"kind", Light::Kind::Spot},
                       {"color", kLampLight},
                       {"range", 70},
                       {"spot_angle", 44},
                       {"intensity", 2.2f}});
    // The count runs on across the volumes, so that each lamp's mesh has a name of its own on the
    // shelf.
    int count = 0;
    for (const Locomotive::Volume& volume : locomotive.volumes) {
        for (const MeshBuilder& glow :
             headlampGlows(volume.hull.mesh(Detail::Near), volume.marks)) {
            shelf.show(headlight.addChild("lamp"), "lamp" + std::to_string(count++), glow,
                       {{"color", kLampLight}, {"unlit", true}, {"halo", 0.22f}});
        }
    }
    return headlight.reference();
}

/// Towards the pantograph that is raised first, or the exhaust, and the line beyond.
Viewpoint roofView(const Locomotive& locomotive) {
    const Description& file = locomotive.source;
    // Only the z of the subject is used. The pantograph's `at` comes first, then the exhaust, then
    // the middle of the roof. With z = 3 the eye is at z = 4.7 and looks at z = 1, which is
    // forwards.
    const Vec3 subject = file.has("pantographs") ? file["pantographs"].get<Vec3>("at")
                                                 : file.get("exhaust", Vec3(0, 2, 0));
    return {CameraPermitType::Pantograph,
            {0.85f, 2.55f, subject.z + 1.7f},
            {0.1f, 2.25f, subject.z - 2}};
}

void addPantographs(TemplateNode& model, TemplateNode& body, const Locomotive& locomotive,
                    ModelShelf& shelf) {
    const Description entry = locomotive.source["pantographs"];
    entry.allowOnly({"at", "front_at", "color"});
    const auto back = entry.get<Vec3>("at");
    // Without `front_at` the front one mirrors the back one: z = 3 becomes z = -3, with the same x
    // and height.
    const auto front = entry.get("front_at", back * Vec3(1, 1, -1));
    // A z of exactly 0 fails too. `addPantograph` tells front from back by the sign of z, so a
    // wrong sign would give both the same area.
    if (back.z <= 0 || front.z >= 0) entry.fail("one must stand on each half of the roof");
    JsonList both;
    // The front one comes first in the list that `PantographData` receives.
    for (const Vec3 foot : {front, back}) {
        both.emplace_back(addPantograph(body, foot, entry.get<Color>("color"), shelf).reference());
    }
    // The camera stands 1.3 behind the back pantograph and to one side, and looks at a point
    // slightly above and ahead of its foot.
    const Vec3 eye{1.15f, 2.4f, back.z + 1.3f};
    TemplateNode& camera =
        body.addChild("PantoCamera").place(eye, lookRotation(back + Vec3(0, 0.3f, -0.5f) - eye));
    model.add("PantographData", {{"panto", both}, {"PantoCamera", camera.reference()}});
}

void addExhaust(TemplateNode& model, TemplateNode& body, Vec3 mouth) {
    TemplateNode& exhaust = body.addChild("exhaust").place(mouth);
    exhaust.add("ParticleSystem", {{"lifetime", 1.6f},
                                   {"velocity", Vec3(0, 0.9f, 0)},
                                   {"spread", 0.16f},
                                   {"start_radius", 0.1f},
                                   {"end_radius", 0.6f},
                                   {"color", Color::hex(0x55565A, 0.22f)}});
    model.add("SmokeMechanism", {{"smoke", exhaust.reference()}});
}

void addCabController(TemplateNode& controller, const CabParts& cab, const std::string& headlight,
                      bool electric) {
    using Item = CabObject::itemCategory;
    using enum FeaturePermitType;
    // Each row pairs a control with the permit it needs and the object it switches. The lights
    // have such an object; the other rows carry null.
    const std::tuple<Item, FeaturePermitType, JsonValue> items[] = {
        {Item::horn, Horn, nullptr},           {Item::pantograph, Pantograph, nullptr},
        {Item::wiper, Wiper, nullptr},         {Item::headLight, Headlight, headlight},
        {Item::cabLight, Cablight, cab.light}, {Item::instLight, InstrLight, cab.instruments},
        {Item::door, DoorControl, nullptr},    {Item::emergencybrake, EmergencyBraking, nullptr}};
    JsonList controls;
    for (const auto& [item, permit, switched] : items) {
        // Without electric traction the pantograph's control is left out altogether, so there are
        // seven controls instead of eight.
        if (item == Item::pantograph && !electric) continue;
        TemplateNode& control = controller.addChild(std::string(nameOf(permit)));
        control.add("CabObject", {{"_itemCategory", item},
                                  {"permit_id", permitIdOf(permit)},
                                  {"cabComponent", switched}});
        controls.emplace_back(control.reference());
    }
    controller.add(
        "CabController",
        {{"cabObjects", controls}, {"throttleControl", cab.throttle}, {"brakeControl", cab.brake}});
}

void addViews(TemplateNode& model, TemplateNode& body, const Locomotive& locomotive,
              const CabParts& cab) {
    const float end = locomotive.gear.length / 2;
    // The eye sits 0.05 beyond the nose, so that it is outside the body. For a length of 12 it is
    // at z = -6.05 and looks at z = -16.
    const Viewpoint front{CameraPermitType::Front, {0, 1.25f, -end - 0.05f}, {0, 0.9f, -end - 10}};
    addViewpoints(model.addChild("driverAngles"), CameraCategory::Driver,
                  {cab.driver, front, cab.whole_cab, cab.second_seat, roofView(locomotive)});
    // The two cameras differ only in the sign of x. They stand beside the rear part and look back
    // past the end: with a length of 12, from z = 3.8 to z = 10.
    for (const auto& [name, side] : {std::pair{"Left_campos", 1.0f}, {"Right_campos", -1.0f}}) {
        makeViewpoint(body.addChild(name), CameraCategory::Station,
                      {CameraPermitType::StationStop,
                       {side * 2.1f, 1.45f, end - 2.2f},
                       {side * 0.4f, 1.15f, end + 4}});
    }
}

void addPower(TemplateNode& power, const Description& file, ModelShelf& shelf) {
    file["power"].allowOnly({"most", "curve"});
    // The curve and the greatest power come from the `power` entry, but the top speed stands at
    // the top level of the file.
    power.add("EnginePowerCalculation", {{"power_curve", file["power"].list<Vec2>("curve")},
                                         {"top_speed", file.get<int>("top_speed")},
                                         {"max_power", file["power"].get<int>("most")}});
    addEngineSound(power.addChild("EngineSoundObject"), file, shelf);
}

}  // namespace

void addLocomotive(TemplateNode& top, const Locomotive& locomotive, ModelShelf& shelf) {
    const Description& file = locomotive.source;
    // Any other traction counts as not electric.
    const bool electric = file.get<std::string>("traction") == "electric";
    TemplateNode& model = top.addChild("EngineModel");
    // What is animated hangs on the body itself: a hidden object's clips and routines would stop.
    TemplateNode& body = model.addChild("body");
    // These three are siblings so that each can be shown or hidden without the others. Their
    // references are held while more children are added, so `addChild` must leave existing nodes
    // where they are.
    TemplateNode& shell = body.addChild("exterior");
    TemplateNode& cabin = body.addChild("cabin");
    TemplateNode& interior = body.addChild("interior");

    showShell(shell, locomotive, shelf);
    addDrivenBogies(body, locomotive.gear, shelf);
    if (electric) addPantographs(model, body, locomotive, shelf);
    // This depends on the key alone and not on the traction.
    if (file.has("exhaust")) addExhaust(model, body, file.get<Vec3>("exhaust"));

    Wipers wipers(shelf);
    const CabParts cab = makeCab(interior, locomotive, wipers, shelf);
    addOuterWipers(cabin, locomotive, wipers);
    // This has to follow both users of `wipers`, or the panes added last would miss the animation.
    // The clips go on `body`, which is also what `WiperAnimData` refers to.
    wipers.animate(body);

    makeVehicle(model, shell, CoachModel::Engine, locomotive.gear, file.get<float>("weight"));
    model.add("ExteriorSwitch")
        .add("WiperAnimData", {{"_wiperanim", std::array{body.reference()}}})
        .add("InteriorData", {{"interior", interior.reference()},
                              {"interior_low", cabin.reference()},
                              {"Instrumesh", cab.instruments}});
    addViews(model, body, locomotive, cab);
    model.addChild("DrivingController").add("DrivingController");
    // `addHeadlight` and `addChild` may run in either order as arguments. That does no harm, since
    // one adds to `body` and the other to `model`.
    addCabController(model.addChild("CabController"), cab, addHeadlight(body, locomotive, shelf),
                     electric);
    addTrainSound(model, model.addChild("trainsoundmanager"));
    addPower(top.addChild("EnginePower"), file, shelf);
}

}  // namespace velmora
