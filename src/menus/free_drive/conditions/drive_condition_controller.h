#pragma once

#include "menus/free_drive/drive_screen_controller.h"

namespace velmora {

class DrivingPermit;
class Slider;
class Widget;

struct DriveWeatherCard {
    DrivingPermitType weatherConditionType;
    Ref<Button> button;
    Ref<Object> lockImage;
};

/// Marks a band of the day along the slider.
struct DriveTimeCard {
    DrivingPermitType timeConditionType;
    Ref<Widget> badge;
    Ref<Object> lockImage;
};

/// The weather step and the time step, in which the weather can still be changed.
class DriveConditionController : public DriveStep {
public:
    /// In the order of the `Weather` values.
    std::vector<DriveWeatherCard> weather;
    /// From early to late.
    std::vector<DriveTimeCard> time;
    Ref<Object> timeObject;
    Ref<Slider> timeSlider;
    Ref<Text> timeValue;

    void onOpen() override;
    void onNextButtonPressed() override;
    void onBackButtonPressed() override;

private:
    void Awake() override;
    bool choosesTime() const { return shell().step() == DriveSubScreenNames::time; }
    void showPermits();
    void weatherClicked(int index);
    void TimeValueChanged(float hour);
    /// Next leads to the shop while `changed`, or else the other condition, is not owned.
    void showAccess(const DrivingPermit* changed, const DrivingPermit* other);

    Ref<DrivingPermit> weather_permit;
    Ref<DrivingPermit> time_permit;
};

}  // namespace velmora
