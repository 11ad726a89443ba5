#pragma once

#include "content/frame/job.h"
#include "content/routes/plan/track_plan.h"
#include "platform/base/ref.h"

namespace velmora {

class Camera;
class Sky;

/// The scenery of a route that has been built, set up in a studio under its sky, with a camera.
class RouteSet {
public:
    /// With the scenery's detail levels up to `most_detail`, as a quality level would load them.
    RouteSet(const TrackPlan& plan, const ContentFolders& folders, int most_detail = -1);

    /// Puts the camera at `eye`, looking at `target`; both are local to `place`.
    void aim(const Pose& place, Vec3 eye, Vec3 target, float field_of_view);
    void setHour(float hour);

private:
    Ref<Camera> camera;
    Ref<Sky> sky;
};

}  // namespace velmora
