/*
 * Turns the description of a passenger set into nodes: addCoachSet has addCar build a child for
 * each entry of "cars", then records the shares on the set's node. A car gets its body, wheel sets
 * and four doorways on the exterior shell, and cars other than generator cars also get an
 * interior. Doorway turns a pair of signs into the places, mirrors and names that leaves and steps
 * share. Children and shares come from one loop, so their orders match.
 */
#include "content/stock/coaches/coach_template.h"

#include "content/stock/coaches/coach_interior.h"
#include "driving/stock/door_type.h"

namespace velmora {
namespace {

using namespace stock;

/// A little beyond where the body paints its doors.
constexpr float kDoorsUntil = kFarFrom + Coach::kLength;

constexpr std::pair<std::string_view, TrainType> kServices[] = {
    {"passenger", TrainType::passenger},
    {"express", TrainType::express},
    {"superfast", TrainType::superfast}};

/// One of the four doorways of a car.
struct Doorway {
    /// 1 on the left, and 1 at the back.
    float side;
    float end;

    // `along` is added after `end` is applied, so it has the same direction at both ends of the
    // car: an offset of -kDoorHalfWidth picks the front edge of a doorway, a positive one the back
    // edge.
    Vec3 sill(float along) const {
        return {side * kHalfWidth, kFloor, end * Coach::kDoorAt + along};
    }
    Mat4 mirror() const { return placed({}, kNoRotation, {side, 1, 1}); }
    DoorType::Side doorSide() const {
        return side > 0 ? DoorType::Side::left : DoorType::Side::right;
    }
    std::string nameOf(const std::string& part) const {
        return part + (side > 0 ? "_left" : "_right");
    }
};

void addLeaf(TemplateNode& shell, const Coach& coach, Doorway way, ModelShelf& shelf) {
    const bool hinged = coach.doors == Coach::Doors::Hinged;
    const float hinge = hinged ? -Coach::kDoorHalfWidth : 0;
    // A hinged door turns about its own z axis, which must therefore stand upright.
    const Quat rotation = hinged ? angleAxis(-90, kRight) : kNoRotation;
    MeshBuilder mesh;
    // Read from the right: the leaf, modelled in place on the left side, is moved until its hinge
    // is the origin, mirrored for its side, and turned against the node's rotation. The two turns
    // cancel, so the door at rest stands as modelled.
    mesh.append(coach.doorLeaf(), placed({}, glm::inverse(rotation)) * way.mirror() *
                                      placed({-kHalfWidth, -kFloor, -hinge}));

    using enum DoorType::DoorRotation;
    TemplateNode& leaf = shell.addChild("door").place(way.sill(hinge), rotation);
    shelf.show(leaf, way.nameOf("door"), mesh, ModelShelf::paintwork(), kDoorsUntil)
        .add("DoorType",
             {{"doorSide", way.doorSide()},
              {"doorPosition", way.end < 0 ? DoorType::Position::front : DoorType::Position::back},
              {"BritishDoorEnum", way.side > 0 ? Anticlockwise : ClockWise},
              {"_doorTypes", hinged ? DoorType::DoorTypes::rotation : DoorType::DoorTypes::slide}});
}

/// A fan-shaped tread that swings out from under the floor.
void addStep(TemplateNode& shell, Doorway way, ModelShelf& shelf) {
    constexpr float kReach = 2 * Coach::kDoorHalfWidth;
    // The step turns about the origin, which lies at the back edge of the doorway. The tread
    // reaches inwards from there, towards -x on the left side, and the mirror serves the right.
    const std::vector<Vec3> tread{
        {0, 0, 0}, {0, 0, -kReach / 2}, {-kReach * 0.85f, 0, -kReach / 2}, {-kReach, 0, 0}};
    MeshBuilder mesh;
    {
        const auto mirror = mesh.at(way.mirror());
        mesh.polygon(tread, kUp, kSteel);
        mesh.beam(tread[1], tread[2], {0.03f, 0.025f}, kWarning);
    }
    TemplateNode& step = shell.addChild("step").place(way.sill(Coach::kDoorHalfWidth) -
                                                      Vec3(way.side * 0.06f, 0.06f, 0));
    shelf.show(step, way.nameOf("step"), mesh, ModelShelf::matt(), kSmallPartsUntil)
        .add("DoorType",
             {{"doorSide", way.doorSide()}, {"doorCategory", DoorType::Category::step}});
}

void addCar(TemplateNode& set, const Coach& coach, ModelShelf& shelf) {
    const auto name = coach.car.get<std::string>("name");
    TemplateNode& car = set.addChild(name);
    TemplateNode& shell = car.addChild("exterior");
    // `coach` is bound by address and is a temporary in addCoachSet, so nothing may keep this
    // function once addCar has returned.
    shelf.showByDistance(shell, name, std::bind_front(&Coach::body, &coach),
                         ModelShelf::paintwork());
    addWheelSets(shell, coach.gear, shelf);
    for (const Doorway way : {Doorway{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        addLeaf(shell, coach, way, shelf);
        if (coach.doors == Coach::Doors::SlidingWithSteps) addStep(shell, way, shelf);
    }
    // The weight is read from the set, so the cars of a set share one value.
    makeVehicle(car, shell, coach.kind, coach.gear, coach.set.get<float>("weight"));
    // A generator car ends here, with no interior node, viewpoints or InteriorData.
    if (coach.kind == CoachModel::Generator) return;

    TemplateNode& interior = car.addChild("interior").deactivate();
    shelf.show(interior, name + "_interior", coachInterior(coach),
               {{"unlit", true}, {"daylight", 0.9f}}, Coach::kLength / 2);
    addViewpoints(interior.addChild("passengerAngles"), CameraCategory::Passenger,
                  passengerViews(coach));
    car.add("InteriorData", {{"interior", interior.reference()}});
}

}  // namespace

void addCoachSet(TemplateNode& set, const Description& file, ModelShelf& shelf) {
    std::vector<int> shares;
    for (const Description& car : file["cars"].items()) {
        addCar(set, Coach::read(file, car), shelf);
        shares.push_back(car["share"].within(1, 100));
    }
    if (shares.empty()) file["cars"].fail("a set needs a car");
    set.add("TrainConfigurationData",
            {{"percentage", shares}, {"typeTrain", file["service"].choice(kServices)}});
}

}  // namespace velmora
