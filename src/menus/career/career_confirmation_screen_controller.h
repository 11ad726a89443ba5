#pragma once

#include <vector>

#include "menus/career/career_screen_controller.h"

namespace velmora {

class DriveRoutePairCard;
class ObjectiveClass;
class TimetableView;

/// The summary cards of the confirmation, in order.
enum class selectionCardTypes { engine, coach, payload, origin, destination, weather, time };
inline constexpr std::size_t kSelectionCards = 7;

/// The last page before a career trip: it decides where the train runs through and reverses,
/// draws up the timetable, sums up the scenario, lists its objectives, and starts the drive.
class CareerConfirmationScreenController : public CareerPage {
public:
    Ref<TimetableView> timetable;
    Ref<Object> ObjectiveLayout;
    std::vector<Ref<ObjectiveClass>> objectiveList;
    /// By `selectionCardTypes`.
    std::array<Ref<DriveRoutePairCard>, kSelectionCards> SelectionDetailsCards;
    Ref<Button> play;
    Ref<Text> status;

    void onOpen() override;
    /// Empties the trip's stops and timetable, so that the map's next choice rebuilds them.
    void onClose() override;
    void onBackButtonPressed() override;
    /// Starts the trip.
    void onNextButtonPressed() override;

private:
    void Awake() override;
    void StationListGeneration();
    /// Lowers each target that counts stops to the stops that the trip will make.
    void fitTargetsToStops();
    void selectionDataCardDetails();
    void ArrangeAgendas();
    void StatusCheck();
    /// The scenario is played after a rewarded advert.
    bool needsAdvert();
};

}  // namespace velmora
