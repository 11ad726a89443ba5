#pragma once

#include <set>
#include <vector>

#include "driving/drive_panel.h"

namespace velmora {

class Button;
class CabControl;
class CabObject;
class Canvas;

/// The cab panel: a button for each control of the player's locomotive, each behind its permit.
/// It comes with the locomotive, on its child "CabController".
class CabController : public DrivePanel {
public:
    std::vector<Ref<CabObject>> cabObjects;
    /// The levers on the desk, which follow those on the screen. Each may be absent.
    Ref<CabControl> throttleControl;
    Ref<CabControl> brakeControl;
    VELMORA_FIELDS(CabController, cabObjects, throttleControl, brakeControl);

    void Initialize();
    /// Works an item whose permit the player owns.
    void ComponentControlAccessPurchased(CabObject& item);

    void ThrottleControlFunc(float fraction);
    void BrakeControlFunc(float fraction);
    /// Shows or hides the forward/reverse button.
    void offerReverser(bool offered);
    void showDirection(bool reversed);

private:
    void layOut();
    void Update() override;
    void refreshVisibility() override;
    void StationStopEventFired(bool isStopped) override;
    void PauseEventFired(bool isPause) override;
    void RenderCamEventFired(bool isRenderCam) override;
    void press(CabObject& item);
    /// The horn sounds from the press until the finger lets go.
    void soundHornWhileHeld(CabObject& item);
    static void perform(CabObject& item);
    static void refreshButton(const CabObject& item);
    /// A trip that goes on after a route change finds its switches as the player left them.
    void restoreSwitches();

    /// The categories of the switches that stand on in this trip; they outlive the drive scene.
    static inline std::set<int> switched_on;

    Ref<Canvas> CabCanvas;
    Ref<Button> fwd_rev_CabObj_btn;
    Ref<Object> fwd_img;
    Ref<Object> rev_img;
};

}  // namespace velmora
