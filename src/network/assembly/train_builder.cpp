/*
 * Assembles a train on a platform's track, starting at the head and working backwards. Each
 * vehicle is a body copied from a template plus a rear point on the track, and the body hangs
 * between that point and the one before it. The leading engine has to come first, because it
 * creates the head, the train data and the first point that `couple` relies on for each later
 * vehicle. `position` and `last_point` carry the progress from one vehicle to the next.
 */
#include "network/assembly/train_builder.h"

#include <algorithm>
#include <initializer_list>

#include "core/trip/game_data.h"
#include "driving/controls/cab_object.h"
#include "driving/game.h"
#include "driving/stock/exterior_switch.h"
#include "driving/stock/wheel_data.h"
#include "network/assembly/rolling_stock.h"
#include "network/stations/platform_controller.h"
#include "network/track/track_item.h"
#include "network/trains/compartment_controller.h"
#include "network/trains/physical_position.h"
#include "network/trains/train_controller.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/spline/spline_follower.h"
#include "presentation/sound/compartment_sound_manager.h"
#include "presentation/sound/sound_data.h"

namespace velmora {
namespace {

constexpr float kHeadBeyondPlatform = 2;

// Names without a matching child are skipped, so one list can serve templates that differ in their
// children.
void destroyChildren(const Object& parent, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const Ref<Object> child = parent.findChild(name)) destroy(child);
    }
}

// The local pose is reset so that the copy sits exactly on its parent, whatever pose the template
// had.
void attachCopy(Object& original, Object& parent) {
    Object& copy = instantiate(original, parent);
    copy.setLocalPosition(Vec3(0));
    copy.setLocalRotation(kNoRotation);
}

/// The lamp moves out of the cab, which a computer-driven train is about to lose.
void keepHeadlightOn(Object& engine) {
    for (const Ref<CabObject>& item : engine.componentsInTree<CabObject>()) {
        if (item->_itemCategory != CabObject::itemCategory::headLight) continue;
        item->toggle();
        item->cabComponent->object().setParent(engine);
    }
}

}  // namespace

// The order is held by reference and must outlive the builder. The initialisers build on each
// other, so the members have to stay declared in this sequence: order, direction, position.
TrainBuilder::TrainBuilder(const TrainOrder& train_order)
    : order(train_order),
      direction(order.platform->platform()->direction),
      position(order.platform->track_position + signOf(direction) * kHeadBeyondPlatform) {}

Object& TrainBuilder::build() {
    addLeadingEngine();
    if (order.isDoubleEngine) addSecondEngine();
    for (const Ref<Object>& model : coachTemplates()) addCoach(*model);
    return head->object();
}

// Cars of one kind stand together, in the order of the set's children: counts of 1, 7 and 2 give
// one copy of child 0, seven of child 1 and two of child 2. For an engine alone the list is empty.
std::vector<Ref<Object>> TrainBuilder::coachTemplates() const {
    std::vector<Ref<Object>> models;
    if (order.isEngineOnly) return models;
    const Object& set = *order.models.coach_model;
    const auto counts =
        set.component<TrainConfigurationData>()->carCounts(order.no_of_compartments);
    for (int kind = 0; const int count : counts)
        models.insert(models.end(), count, set.child(kind++));
    return models;
}

void TrainBuilder::addLeadingEngine() {
    Object& body = addBody(*order.models.engine_model);
    if (order.isComputerDriven) {
        // This has to come before the cabin is destroyed, since the lamp would go with it.
        if (Game::gameData && Game::gameData->isNight()) keepHeadlightOn(body);
        destroyChildren(body.child(0), {"cabin", "interior"});
        destroyChildren(body,
                        {"exteriorAngles", "driverAngles", "DrivingController", "CabController"});
    }

    Object& point = addPoint("Engine and Compartments/EnginePoint", TrackItemType::Train);
    attachCopy(*order.models.engine_power, point);
    data = point.add<TrainData>();
    head = point.add<TrainController>();
    head->direction = direction;
    // The train type comes from the coach set even when no coach is built, which is why an order
    // always needs a coach model.
    head->trainType = order.models.coach_model->component<TrainConfigurationData>()->typeTrain;
    // From here on `couple` has all it uses: `head`, `data` and the point that the locomotive's
    // body starts from.
    last_point = point;
    couple(body);
}

// Being a copy of the same model, this engine is not the first of its kind, so `limitInteriors`
// has already taken its interior out by the time the children below go.
void TrainBuilder::addSecondEngine() {
    Object& body = addBody(*order.models.engine_model);
    destroyChildren(body,
                    {"DrivingController", "CabController", "trainsoundmanager", "driverAngles"});
    // The second locomotive rolls like a car.
    Object& sound = resources::instantiate("CompartmentSoundManager", body);
    sound.name = "CompartmentSoundManager";
    sound.setLocalPosition(Vec3(0));
    if (const Ref<SoundData> data = body.component<SoundData>()) {
        data->CompartmentSound = sound.component<CompartmentSoundManager>();
    }
    couple(body);
}

void TrainBuilder::addCoach(Object& model) {
    Object& body = addBody(model);
    if (order.isComputerDriven) {
        destroyChildren(body, {"interior", "exteriorAngles", "driverAngles"});
    }
    couple(body);
}

// Does what all vehicles have in common, before the caller strips what its own kind can do
// without. The body has no place on the track until `couple` gives it one.
Object& TrainBuilder::addBody(Object& model) {
    Object& body = instantiate(model, order.parent);
    const Ref<Object> load_point = body.findChild("LoadPoint");
    if (order.models.payload && load_point) attachCopy(*order.models.payload, *load_point);
    limitInteriors(body);
    if (order.isComputerDriven) {
        destroy(body.component<ExteriorSwitch>());
        destroy(body.component<ExteriorData>());
        destroy(body.component<WheelData>());
    }
    return body;
}

// The point lands at the current `position`, so callers must move that first.
Object& TrainBuilder::addPoint(std::string_view resource, TrackItemType kind) {
    Object& point = resources::instantiate(resource, order.parent);
    SplineFollower& follower = *point.component<SplineFollower>();
    follower.spline = order.platform->connected_track;
    follower.position = position;
    point.add<TrackItem>(kind);
    return point;
}

// With a direction sign of 1 and a platform at 100, the head is at 102. A locomotive of length 20
// then gets its rear point at 82, and a car of length 25 behind it at 57.
void TrainBuilder::couple(Object& body) {
    const float length = body.component<TrainLength>()->length;
    position -= signOf(direction) * length;
    Object& point =
        addPoint("Engine and Compartments/CompartmentPoint", TrackItemType::Compartment);
    // The number is taken before the car joins the list, so the locomotive's own rear point is
    // "compartment1".
    point.name = fmt::format("compartment{}", head->cars.size() + 1);
    CompartmentController& car = point.add<CompartmentController>(head, length);
    car.direction = direction;
    head->cars.emplace_back(car);

    body.add<PhysicalPosition>(last_point, point);
    data->TrainPattern.push_back(body.component<CompartmentData>());
    // The next body starts where this one ends.
    last_point = point;
}

// The first body, the leading engine, keeps its interior unconditionally. Later ones keep theirs
// if no earlier body of that kind did and it has views, so a second passenger car loses it. A kind
// without views is not recorded.
void TrainBuilder::limitInteriors(Object& body) {
    const CoachModel kind = body.component<TrainLength>()->CoachType;
    const Ref<Object> interior = body.findDescendant("interior");
    // The cameras only ever go into the cab and the first car of each kind that has seats.
    const bool has_views =
        kind == CoachModel::Engine || (interior && interior->findChild("passengerAngles"));
    const bool first_of_kind = std::ranges::find(coachTypes, kind) == coachTypes.end();
    if (coachTypes.empty() || (first_of_kind && has_views)) {
        coachTypes.push_back(kind);
    } else if (interior) {
        destroy(interior);
    }
}

}  // namespace velmora
