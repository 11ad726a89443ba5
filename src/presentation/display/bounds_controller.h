#pragma once

#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/scene/rostered.h"

namespace velmora {

/// The kinds of cover that the camera can be in.
enum class boundState { none, station, bridge, tunnel, underpass };

/// A zone of one kind: the box of the `BoxTarget` on its object. Routes place them under station
/// roofs, on bridges and in tunnels and underpasses; earlier ones win where they overlap.
class Bound : public Rostered<Bound> {
public:
    velmora::boundState boundState = velmora::boundState::none;

    VELMORA_FIELDS(Bound, boundState);

    bool holds(Vec3 point) const;
};

/// Watches which zone the main camera is in, and tells when that changes. It lives on the weather
/// object of the drive.
class BoundsController : public Component {
public:
    using RainDelegate = Event<boundState>;
    /// With the camera's new zone.
    static inline RainDelegate StateEvent;

    Ref<Object> mainCamera;
    /// The watch goes on while this holds.
    bool checkBound = true;

    /// Starts the watch on the camera director's camera.
    void Initialize();
    void watch(Ref<Object> camera);
    /// The zone that a point lies in: the first that holds it.
    static boundState zoneOf(Vec3 point);

private:
    Routine boundCheck();
};

}  // namespace velmora
