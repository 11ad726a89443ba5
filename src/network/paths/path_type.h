#pragma once

#include <vector>

#include "network/network_types.h"
#include "platform/base/ref.h"

namespace velmora {

class TrackItem;

/// One item of a path.
struct PathInfo {
    PathInfo(Ref<TrackItem> at, Direction heading);

    Ref<TrackItem> item;
    /// The train's direction on the item's main track.
    Direction direction = Direction::forward;
    /// The head has passed these points, but the cars have not cleared them yet.
    bool isCrossed = false;
    /// The item's kind, kept here so that a look along the path, every frame, reads no item.
    TrackItemType kind = TrackItemType::trackchange;
};

/// A way to a platform: its fixed items in the order in which the train meets them. A connecting
/// track that it runs through stands in it as its two points items in a row.
struct PathType {
    std::vector<PathInfo> path;
    /// It ends at the target station. A half path ends at a platform on the way there.
    bool isFullyFound = false;

    bool contains(Ref<TrackItem> item) const;
    /// Each is absent when the path has no such item.
    Ref<TrackItem> first(TrackItemType kind) const;
    Ref<TrackItem> after(Ref<TrackItem> item) const;
    Ref<TrackItem> last() const;
};

}  // namespace velmora
