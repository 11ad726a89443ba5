#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class AudioSource;

/// A station's loudspeaker, in the route's scenery: it repeats its announcement with pauses for as
/// long as it exists.
class AmbientStationSound : public Component {
public:
    /// Entry 0 is the announcement.
    std::vector<Ref<AudioSource>> anouncement;
    VELMORA_FIELDS(AmbientStationSound, anouncement);

    Routine Sound();

private:
    void Start() override { c = startRoutine(Sound()); }

    RoutineHandle c;
};

}  // namespace velmora
