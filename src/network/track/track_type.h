#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class Spline;
class TrackItem;

/// A main track: its spline and the items on it, for the length of a drive.
class TrackType : public Component {
public:
    Ref<Spline> track;

    VELMORA_FIELDS(TrackType, track);

    /// By ascending position; of two at one position the newer comes last.
    const std::vector<Ref<TrackItem>>& items() const { return track_items; }

    void sortAndInsertTrackItems(TrackItem& item);
    /// False, with an error logged, for an item that is not listed.
    bool removeItem(TrackItem& item);

private:
    std::vector<Ref<TrackItem>> track_items;
};

}  // namespace velmora
