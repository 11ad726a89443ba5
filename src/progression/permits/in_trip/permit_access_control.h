#pragma once

#include "platform/scene/component.h"
#include "presentation/cameras/angle_class.h"

namespace velmora {

class Button;
class CabObject;
class Canvas;
class Image;
class Permit;
class Text;

/// The prompt that a cab control or camera view without its permit shows when pressed, and the
/// purchase that it leads to in the pause menu. It lives in the hub, for one drive.
class PermitAccessControl : public Component {
public:
    /// The camera view that was pressed, set before the prompt is asked for.
    CameraCategory cameraCategoryIndex = CameraCategory::Driver;
    std::size_t cameraIndex = 0;
    /// The purchase panel's last card can be bought now.
    bool isAvailable = false;

    void layOut();
    void Initialize();
    /// Shows the permit's name, marked "LOCKED", or "BUY" when the player can take it with gems.
    /// `control` is the cab control pressed, or absent for a camera view. Without a permit there
    /// is nothing to offer.
    void AssignListener(Ref<Permit> permit, Ref<CabObject> control);
    /// Pauses the trip and offers the permit in the pause menu.
    void BuyPermit(Ref<Permit> permit, Ref<CabObject> control);

private:
    void PauseGame(bool ispause);
    void PurchaseCompleted();
    void OnDestroy() override;
    Routine timerToDisplay();

    Ref<Canvas> container;
    Ref<Button> button;
    Ref<Text> permitName;
    Ref<Text> status_Text;
    Ref<Image> permitImage;
    Ref<Image> status;
    Ref<CabObject> obj;
    Ref<Permit> _p;
    bool isavaible = false;
    RoutineHandle timetoDisplay;
};

}  // namespace velmora
