#pragma once

#include <vector>
#include "platform/scene/component.h"

namespace velmora {

class Image;
class ScrollView;
class Text;
class Toggle;

/// One row of a timetable.
struct DriverConformationCard {
    Ref<Object> row;
    Ref<Image> marker;
    Ref<Text> stationName;
    Ref<Text> arrivalTime;
    Ref<Text> depatureTime;
    /// "Origin" or "Destination", in place of the switch.
    Ref<Text> Info;
    /// On: the train stops there.
    Ref<Toggle> selection;
};

/// Who plans the stops: in free drive the player, whose trip ends at its first and last stops; in
/// a career the scenario, whose origin and destination are told by their stations.
enum class TimetableFor { freeDrive, career };

/// The stops of the trip record with their times, on a confirmation page.
class TimetableView : public Component {
public:
    Ref<ScrollView> stopGridContent;

    /// Draws up the trip's timetable and lists it. In free drive each stop on the way has a
    /// switch that changes the trip record at once.
    void show(TimetableFor planner);

private:
    bool isOrigin(std::size_t index) const;
    bool isDestination(std::size_t index) const;
    void addRow(std::size_t index);
    void showTimes();

    TimetableFor planner = TimetableFor::freeDrive;
    std::vector<DriverConformationCard> rows;
};

}  // namespace velmora
