#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class Spline;
class TrackItem;

/// A main track: its spline and the items on it, for the length of a drive. The items are linked
/// to their neighbours, so that a train which passes one takes its new place in a few steps.
class TrackType : public Component {
public:
    Ref<Spline> track;

    VELMORA_FIELDS(TrackType, track);

    /// By ascending position; of two at one position the newer comes last.
    std::vector<Ref<TrackItem>> items() const;
    Ref<TrackItem> first() const { return first_item; }

    /// Looks for the item's place from `near`, an item on this track, when one is given.
    void sortAndInsertTrackItems(TrackItem& item, Ref<TrackItem> near = {});
    /// False, with an error logged, for an item that is not listed. The item keeps its links.
    bool removeItem(TrackItem& item);

private:
    /// The item after which `item` belongs; absent when it comes first.
    Ref<TrackItem> placeFor(const TrackItem& item, Ref<TrackItem> near) const;

    Ref<TrackItem> first_item;
};

}  // namespace velmora
