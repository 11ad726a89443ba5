#pragma once

#include "platform/scene/component.h"

namespace velmora {

class TrackManager;

/// Opens the network of a drive: a second after it starts it hands the children of "main Splines"
/// to the object "TrackManager" and publishes that registry, which the track items wait for.
class TrackChangeTechController : public Component {
public:
    /// Absent until then, and again once the drive scene has ended.
    static inline Ref<TrackManager> trackManager;

protected:
    void Start() override;

private:
    Routine openNetwork();
};

}  // namespace velmora
