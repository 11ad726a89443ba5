/*
 * Keeps the items of a main track as a doubly linked list in order of position, together with
 * shortcuts from each item to the nearest fixed ones. Insertion finds the place, links the item in
 * and then repairs the shortcuts around it; removal undoes this. Moving items only read the
 * shortcuts of others, so a train that changes its place costs little. Both operations must leave
 * links, first_item and shortcuts in agreement.
 */
#include "network/track/track_type.h"

#include "network/track/track_item.h"
#include "platform/assets/component_type.h"
#include "platform/base/log.h"
#include "platform/spline/spline.h"

namespace velmora {
namespace {

using enum Direction;

// Either side may be absent, which marks the start or the end of the list.
void link(Ref<TrackItem> before, Ref<TrackItem> after) {
    if (before) before->adjacent_track_items[1] = after;
    if (after) after->adjacent_track_items[0] = before;
}

/// The fixed item that is `item` or lies beyond it, seen from its neighbour on the other side.
Ref<TrackItem> fixedFrom(Ref<TrackItem> item, Direction side) {
    // A moving neighbour already knows its nearest fixed item, so no walk along the list is
    // needed.
    if (!item || !item->isMoving()) return item;
    return item->nextFixedItem(side);
}

}  // namespace

VELMORA_COMPONENT(TrackType);

std::vector<Ref<TrackItem>> TrackType::items() const {
    std::vector<Ref<TrackItem>> listed;
    for (Ref<TrackItem> item = first_item; item; item = item->neighbour(forward)) {
        listed.push_back(item);
    }
    return listed;
}

Ref<TrackItem> TrackType::placeFor(const TrackItem& item, Ref<TrackItem> near) const {
    const float position = item.track_position;
    // A hint that is absent or listed on another track is replaced by the first item.
    Ref<TrackItem> before = near && near->listed_on.get() == this ? near : first_item;
    if (!before || before->track_position > position) {
        while (before && before->track_position > position) before = before->neighbour(backward);
        return before;
    }
    // Equal positions are stepped over: among 10, 20, 20, 30 a new item at 20 goes after the
    // second 20.
    while (before->neighbour(forward) && before->neighbour(forward)->track_position <= position) {
        before = before->neighbour(forward);
    }
    return before;
}

void TrackType::sortAndInsertTrackItems(TrackItem& item, Ref<TrackItem> near) {
    const Ref<TrackItem> before = placeFor(item, near);
    // Read this before linking, as link(before, item) overwrites the forward neighbour.
    const Ref<TrackItem> after = before ? before->neighbour(forward) : first_item;
    link(before, item);
    link(item, after);
    if (!before) first_item = item;
    item.listed_on = *this;
    item.fixed_beyond = {fixedFrom(before, backward), fixedFrom(after, forward)};
    // A moving item is nobody's nearest fixed item, so no shortcut needs to change.
    if (item.isMoving()) return;
    // The items in the gaps on either side now have this one as their nearest fixed item.
    for (Ref<TrackItem> moving = before; moving && moving->isMoving();
         moving = moving->neighbour(backward)) {
        moving->fixed_beyond[1] = item;
    }
    for (Ref<TrackItem> moving = after; moving && moving->isMoving();
         moving = moving->neighbour(forward)) {
        moving->fixed_beyond[0] = item;
    }
    // The loops above stop at the first fixed item on each side, so those two are updated here.
    if (const Ref<TrackItem> fixed = item.fixed_beyond[0]) fixed->fixed_beyond[1] = item;
    if (const Ref<TrackItem> fixed = item.fixed_beyond[1]) fixed->fixed_beyond[0] = item;
}

bool TrackType::removeItem(TrackItem& item) {
    // This also refuses an item that is listed on another track, whose links must not be touched
    // from here.
    if (item.listed_on.get() != this) {
        log::error("TrackItem Not Removed:{}", item.name());
        return false;
    }
    const Ref<TrackItem> before = item.neighbour(backward);
    const Ref<TrackItem> after = item.neighbour(forward);
    link(before, after);
    // The item behind the first one takes over as the head; it is absent when the list becomes
    // empty.
    if (first_item.get() == &item) first_item = after;
    item.listed_on = {};
    if (item.isMoving()) {
        item.fixed_beyond = {};
        return true;
    }
    // Each walk includes the fixed item at which it stops. In F1, m1, F2, m2, F3, removing F2
    // gives m1 and F1 the next fixed item F3, and gives m2 and F3 the previous one F1.
    for (Ref<TrackItem> other = before; other; other = other->neighbour(backward)) {
        other->fixed_beyond[1] = item.fixed_beyond[1];
        if (!other->isMoving()) break;
    }
    for (Ref<TrackItem> other = after; other; other = other->neighbour(forward)) {
        other->fixed_beyond[0] = item.fixed_beyond[0];
        if (!other->isMoving()) break;
    }
    return true;
}

}  // namespace velmora
