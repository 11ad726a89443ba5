#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "network/paths/path_type.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

class PlatformController;
class TrainController;

enum class PathFinderStatus { idle, started, possibilities_found, selected_path };

/// How much of the way to its target a train has reserved.
enum class PathCompletionState { no_path, half_path, full_path };

/// A train's share of the interlocking, on its head. It searches and reserves a path to the
/// target station, sets the signals along it, and releases each item as the train passes.
///
/// A path is reserved whole and at once, so all queues agree on the order of any two trains and
/// none can wait for another in a ring. right_of_way.h has the few exceptions to that order.
class TrainPathFinder : public Component {
public:
    explicit TrainPathFinder(Ref<TrainController> head) : trainController(head) {}

    const Ref<TrainController> trainController;
    PathFinderStatus status = PathFinderStatus::idle;
    PathCompletionState completion_state = PathCompletionState::no_path;
    /// Shrinks from its front as the train runs, and is still held when empty.
    std::optional<PathType> selected_path;
    /// The train that this one waits for.
    Ref<TrainController> dependantTrain;
    /// How often in a row planning has found no free platform.
    int refusals = 0;

    /// A path has been reserved, or extended, and its signals set.
    Event<> pathFoundEvent;
    /// The head has passed an item, of the path or not.
    Event<Ref<TrackItem>> trackItemCrossed;
    /// An item of the path is about to be released.
    Event<Ref<TrackItem>> trackItemCrossedInPath;

    /// Starts planning a way to the head's `target_station`, or on from the end of a half path.
    /// After a search that found every way blocked it only weighs the same candidates again.
    void findAllPaths();
    /// This train's turn in the second half of the network's refresh pass.
    void planInPass();
    /// Drops the path and any search, once the reservations are released.
    void forgetPath();
    /// The station of the platform that was reserved last.
    std::optional<int> reservedStation() const { return reserved_station; }
    /// For the player's train, the first station of its trip at which it has no platform yet.
    std::optional<int> wantedStation() const;

    /// Sets the signals: Red at the last one before the first conflict and Yellow before that, or
    /// Yellow at the last one of a clear path.
    void refreshPath();
    /// With `isSelected`, the first signal of the path; without, and only while there is no path,
    /// the signal ahead of the head.
    void setNextSignalToRed(bool isSelected);
    /// Releases an item that the head or, with `by_car`, the last car has passed.
    void track_item_crossed(TrackItem& item, bool by_car);
    /// The head has passed points that stay reserved for the cars behind it.
    void itemCrossed(TrackItem& item);

    /// Each is absent without a path, or when the path has no such item.
    Ref<TrackItem> getNextSignalItem() const;
    Ref<TrackItem> getNextSpeedLimitItem() const;
    /// The platform at the end of the path.
    Ref<TrackItem> getNextStationItem() const;
    /// The next points ahead on the head's own track at which the train turns off.
    Ref<TrackItem> getNextTrackChangeItem() const;
    /// One of the four above.
    Ref<TrackItem> getNextIteminPath(TrackItemType kind) const;

    /// Along the path; 0 for an item that is not ahead in it.
    float getDistanceToItem(Ref<TrackItem> item) const;
    float getDistanceToStation() const { return getDistanceToItem(getNextStationItem()); }

protected:
    void Start() override;

private:
    /// Keeps the train's own timer and the network's pass from planning at the same time.
    enum class RefreshState { needs_refresh, recently_refreshed, not_refreshed };

    Routine refreshTimer();
    void takeTurn();
    Routine search();
    void readTripAhead();
    bool checkStationConditions(const PlatformController& platform) const;
    void choosePath();
    Routine announcePath();
    void setSignals();
    void trace(std::string_view text) const;

    RefreshState refreshState = RefreshState::recently_refreshed;
    RoutineHandle request;
    /// The candidates of the last search.
    std::vector<PathType> paths;
    /// For the player's train: the last stop of its run on this route, and the stop after the
    /// target. Its platforms must lead to both.
    int last_station_in_route = -1;
    int next_station = -1;
    std::optional<int> reserved_station;
};

}  // namespace velmora
