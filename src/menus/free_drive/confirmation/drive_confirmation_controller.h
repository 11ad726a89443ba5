#pragma once

#include "menus/free_drive/drive_screen_controller.h"

namespace velmora {

class TimetableView;
class Toggle;

/// A switch that needs a `Feature` permit.
struct HeadingSampleCard {
    int permitid = 0;
    Ref<Toggle> toggle;
    /// Stands in for the switch, and opens the shop, while the permit is not owned.
    Ref<Button> button;
};

/// The last step: the timetable, the train's formation, and the button that starts the drive.
class DriveConfirmationController : public DriveStep {
public:
    Ref<TimetableView> timetable;
    Ref<Object> FormationLayout;
    Ref<Object> coachCountGO;
    Ref<Text> No_of_Coach;
    Ref<Button> minus;
    Ref<Button> plus;
    HeadingSampleCard doubleHeading;
    /// The locomotive alone.
    HeadingSampleCard singleHeading;
    Ref<Text> totalWeightText;
    Ref<Button> begin;

    void onOpen() override;
    /// Starts the drive.
    void onNextButtonPressed() override;
    void onBackButtonPressed() override;

private:
    void Awake() override;
    void changeCarsBy(int change);
    /// Writes the switches into the trip record and shows the train that results.
    void TrainFormation();
};

}  // namespace velmora
