/*
 * Registers, by resource name, how the train manager and the two kinds of track point are put
 * together.
 */
#include "network/assembly/train_manager.h"
#include "platform/assets/resources.h"
#include "platform/scene/object.h"
#include "platform/spline/spline_follower.h"

namespace velmora {
namespace {

// `TrainBuilder::addPoint` sets the spline and position of this follower without checking for it,
// so both kinds of point must have one.
void buildPoint(Object& point) {
    point.add<SplineFollower>();
}

const resources::Layout kManager("TrainManager", [](Object& top) { top.add<TrainManager>(); });
const resources::Layout kHeadPoint("Engine and Compartments/EnginePoint", buildPoint);
const resources::Layout kCarPoint("Engine and Compartments/CompartmentPoint", buildPoint);

}  // namespace
}  // namespace velmora
