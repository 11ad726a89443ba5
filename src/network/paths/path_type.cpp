/*
 * Looks up items in a path by identity or by kind, scanning from the front, so that the first
 * match in travel order wins.
 */
#include "network/paths/path_type.h"

#include <algorithm>

#include "network/track/track_item.h"

namespace velmora {

PathInfo::PathInfo(Ref<TrackItem> at, Direction heading)
    : item(at), direction(heading), kind(at->trackItemType) {}

bool PathType::contains(Ref<TrackItem> item) const {
    return std::ranges::find(path, item, &PathInfo::item) != path.end();
}

Ref<TrackItem> PathType::first(TrackItemType kind) const {
    const auto found = std::ranges::find(path, kind, &PathInfo::kind);
    return found == path.end() ? nullptr : found->item;
}

Ref<TrackItem> PathType::after(Ref<TrackItem> item) const {
    const auto found = std::ranges::find(path, item, &PathInfo::item);
    // The difference is 0 for an item that is not in the path and 1 for the last one; neither has
    // a successor.
    return path.end() - found > 1 ? (found + 1)->item : nullptr;
}

Ref<TrackItem> PathType::last() const {
    return path.empty() ? nullptr : path.back().item;
}

}  // namespace velmora
