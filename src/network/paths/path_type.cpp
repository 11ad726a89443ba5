#include "network/paths/path_type.h"

#include <algorithm>

#include "network/track/track_item.h"

namespace velmora {

bool PathType::contains(Ref<TrackItem> item) const {
    return std::ranges::find(path, item, &PathInfo::item) != path.end();
}

Ref<TrackItem> PathType::first(TrackItemType kind) const {
    const auto found =
        std::ranges::find_if(path, [&](const PathInfo& step) { return step.item->is(kind); });
    return found == path.end() ? nullptr : found->item;
}

Ref<TrackItem> PathType::after(Ref<TrackItem> item) const {
    const auto found = std::ranges::find(path, item, &PathInfo::item);
    return path.end() - found > 1 ? (found + 1)->item : nullptr;
}

Ref<TrackItem> PathType::last() const {
    return path.empty() ? nullptr : path.back().item;
}

}  // namespace velmora
