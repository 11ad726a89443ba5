#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// A part of the driving screen that comes and goes with the state of the drive. It follows the
/// four drive-wide events and works its visibility out from all of them, so that no order of
/// pauses, waits and stops can leave it stranded.
class DrivePanel : public Component {
protected:
    /// Subscribes to the events, and shows the panel as they stand.
    void watchDrive();
    virtual void refreshVisibility() = 0;
    /// Called after the visibility has followed.
    virtual void StationStopEventFired([[maybe_unused]] bool isStopped) {}
    virtual void PauseEventFired([[maybe_unused]] bool isPause) {}
    virtual void RenderCamEventFired([[maybe_unused]] bool isRenderCam) {}

    /// Neither the pause menu nor the train-wait overlay is open.
    bool inView() const { return !paused && !waiting; }
    /// The train is the player's to drive.
    bool underway() const { return inView() && !at_station && !ended; }

    bool paused = false;
    bool waiting = false;
    bool at_station = true;
    bool ended = false;
};

}  // namespace velmora
