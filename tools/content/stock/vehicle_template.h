#pragma once

#include "content/stock/model_shelf.h"
#include "content/stock/shapes/running_gear.h"
#include "network/network_types.h"
#include "presentation/cameras/angle_class.h"

// What the templates of locomotives, coaches and wagons have in common.
namespace velmora {

/// A view from `eye` towards `aim`. A camera that follows keeps its own distance from `eye`.
struct Viewpoint {
    CameraPermitType kind;
    Vec3 eye;
    Vec3 aim;
    ExteriorState state = ExteriorState::ON;
};

/// Makes `node` that viewpoint.
void makeViewpoint(TemplateNode& node, CameraCategory category, const Viewpoint& view);
/// A child of `holder` for each.
void addViewpoints(TemplateNode& holder, CameraCategory category,
                   const std::vector<Viewpoint>& views);

/// Gives `vehicle` its measures, its exterior views and the data that every car has. `shell` is
/// the object that is hidden while the camera is inside the train.
void makeVehicle(TemplateNode& vehicle, TemplateNode& shell, CoachModel kind,
                 const RunningGear& gear, float weight);

/// The turning wheels of a coach or a wagon.
void addWheelSets(TemplateNode& shell, const RunningGear& gear, ModelShelf& shelf);
/// Those of a locomotive, whose bogies turn them on computer trains as well.
void addDrivenBogies(TemplateNode& body, const RunningGear& gear, ModelShelf& shelf);

/// The fields of an `Animation` with the one clip that a part of the rolling stock has.
JsonFields stockClip(float length, bool loop, const JsonList& tracks);

}  // namespace velmora
