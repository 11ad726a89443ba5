/*
 * Lays out the two lever dials in a row on a canvas; DrivingController::Init runs this before it
 * touches the dials or the container.
 */
#include "driving/controls/driving_controller.h"
#include "driving/controls/lever_dial.h"
#include "driving/input_controller.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

void DrivingController::layOut() {
    // In degrees; a fraction from 0 to 1 covers either swing.
    constexpr float kThrottleSwing = 90;
    constexpr float kBrakeSwing = 97;

    Node screen = canvas(object(), kControlsLayer);
    container = screen;
    Node levers = row(screen, "Levers").align(Align::End, Align::End).margin(0, 0, kMargin, 144);
    brake.dial = LeverDial::build(levers, "BrakeLever", "Brake", kRed, kBrakeSwing);
    accelerator.dial = LeverDial::build(levers, "ThrottleLever", "Power", kGreen, kThrottleSwing);
}

}  // namespace velmora
