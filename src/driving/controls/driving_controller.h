#pragma once

#include <optional>

#include "driving/drive_panel.h"

namespace velmora {

class Canvas;
class LeverDial;

/// The throttle and the brake lever, which the player drags up and down. It comes with the
/// player's locomotive, on its child "DrivingController".
class DrivingController : public DrivePanel {
public:
    /// The emergency brake works above this many km/h.
    static constexpr float kEmergencySpeed = 10;

    void Init();
    void MyUpdate();

    /// Each from 0 to 1.
    float accCounterTranslation() const { return accelerator.counter / kFullCount; }
    float brakeCounterTranslation() const { return brake.counter / kFullCount; }
    bool dragging() const { return accelerator.drag_start || brake.drag_start; }

    /// In the one-lever mode the driving model works the brake.
    void setAutomaticBrake(float fraction) { brake.counter = fraction * kFullCount; }
    /// Closes the throttle and applies the brake, if the one is open and the train is faster.
    void EmergencyBrakeBtnFunc(float speedlimit);
    void closeThrottle();
    /// Both levers drop to 0.
    void releaseLevers();

    /// Makes a standing train run the other way.
    void FwdRevBtnFunc();
    void refreshDirection();

private:
    static constexpr float kFullCount = 100;
    /// Counts per screen width of drag, the same for both levers.
    static const float kLeverGain;

    struct Lever {
        /// From `lowest` to `kFullCount`.
        float counter = 0;
        float lowest = 0;
        float counter_at_drag_start = 0;
        /// The pointer's height when the drag in progress began.
        std::optional<float> drag_start;
        Ref<LeverDial> dial;

        void beginDrag();
        void followDrag();
    };

    void layOut();
    void refreshVisibility() override;
    void StationStopEventFired(bool isStopped) override;
    void PauseEventFired(bool isPause) override;
    void shaftMovement();
    void DepartureTime();

    Lever accelerator;
    Lever brake{.lowest = 1};
    Ref<Canvas> container;
};

}  // namespace velmora
