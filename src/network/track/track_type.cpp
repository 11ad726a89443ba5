#include "network/track/track_type.h"

#include <algorithm>

#include "network/track/track_item.h"
#include "platform/assets/component_type.h"
#include "platform/base/log.h"
#include "platform/spline/spline.h"

namespace velmora {
namespace {

void link(Ref<TrackItem> before, Ref<TrackItem> after) {
    if (before) before->adjacent_track_items[1] = after;
    if (after) after->adjacent_track_items[0] = before;
}

}  // namespace

VELMORA_COMPONENT(TrackType);

void TrackType::sortAndInsertTrackItems(TrackItem& item) {
    const auto place = std::ranges::find_if(track_items, [&](const Ref<TrackItem>& listed) {
        return listed->track_position > item.track_position;
    });
    link(place == track_items.begin() ? nullptr : *(place - 1), item);
    link(item, place == track_items.end() ? nullptr : *place);
    track_items.insert(place, item);
}

bool TrackType::removeItem(TrackItem& item) {
    if (std::erase(track_items, Ref<TrackItem>(item)) == 0) {
        log::error("TrackItem Not Removed:{}", item.name());
        return false;
    }
    link(item.adjacent_track_items[0], item.adjacent_track_items[1]);
    item.adjacent_track_items = {};
    return true;
}

}  // namespace velmora
