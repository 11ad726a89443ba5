#pragma once

#include "core/trip/trip_types.h"
#include "menus/free_drive/drive_screen_controller.h"

namespace velmora {

class ScrollView;

/// The card of one station.
struct DriveRouteCard {
    Ref<Button> station;
    Ref<Text> stationName;
    Ref<Image> country;
};

/// One of the choices single, round and multi trip.
struct TripTypeSwitch {
    Ref<Button> button;
    Ref<Object> lock;
};

/// The origin step and the destination step. Next at the second writes the trip's station list.
class DriveRouteController : public DriveStep {
public:
    Ref<Object> originText;
    /// Shown when no station can be reached from the origin.
    Ref<Object> noDestinationText;
    Ref<Object> subOptionParemt;
    /// By `TripType`, from `singleTrip` on.
    std::array<TripTypeSwitch, 3> subOption;
    /// Adds the second leg of a multi trip, whose end `secondDestination` then shows.
    Ref<Button> plusSign;
    Ref<DriveRoutePairCard> secondDestination;
    Ref<ScrollView> fromGridContent;

    void onOpen() override;
    void onNextButtonPressed() override;
    void onBackButtonPressed() override;

private:
    using Stations = std::vector<Ref<CityClass>>;

    void Awake() override;
    bool choosesOrigin() const { return shell().step() == DriveSubScreenNames::fromroute; }
    void showStations(Stations stations);
    void choose(int index);

    void onTripTypePressed(TripType type);
    void setTripType(TripType type);
    void startFirstLeg();
    void startSecondLeg();
    void showDestinationsFrom(Ref<CityClass> start);
    void storeTrip();

    Stations listed;
    std::vector<Ref<Button>> routesButton;
    /// The leg whose destination is being chosen starts here.
    Ref<CityClass> leg_start;
    Stations leg;
    /// The first leg of a multi trip, once the second is being chosen.
    Stations premultiCities;
};

}  // namespace velmora
