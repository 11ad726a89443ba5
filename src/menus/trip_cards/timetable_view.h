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

/// The stops of the trip record with their times, on a confirmation page.
class TimetableView : public Component {
public:
    Ref<ScrollView> stopGridContent;

    /// Draws up the trip's timetable and lists it. With `may_skip` each stop on the way has a
    /// switch that changes the trip record at once.
    void show(bool may_skip);

private:
    void addRow(std::size_t index, bool may_skip);
    void showTimes();

    std::vector<DriverConformationCard> rows;
};

}  // namespace velmora
