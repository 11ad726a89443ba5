#pragma once

#include <array>
#include <vector>

#include "driving/drive_panel.h"
#include "platform/base/event.h"
#include "presentation/cameras/angle_class.h"

namespace velmora {

class Button;
class Camera;
class Canvas;
class Image;
class Text;
class TrackItem;

/// One of the camera bar's reusable buttons.
struct AngleButton {
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Image> band;
    Ref<Text> name;
    /// Marks a view whose permit the player does not own yet.
    Ref<Object> lock;
};

/// The camera director: it owns the drive's camera and shows the angle that the player picks from
/// the camera bar, or the station's during a stop. It lives in the hub.
class CameraController : public DrivePanel {
public:
    Ref<Camera> mainCamera;
    CameraCategory currentCategory = CameraCategory::Driver;
    /// After the camera has moved to an angle.
    Event<const AngleClass&> angleChanged;

    void layOut();
    void Initialize();

    /// Shows a platform's views until `leaveStation` brings the player's own back.
    void StationCamera(const TrackItem& platform);
    void leaveStation();
    /// Moves on to the next category that has views; from the station's, to the driver's.
    void CategoryBtnFunc();
    /// Fixes the camera to a place outside the train, until the next angle is shown.
    void watchFrom(Object& place);
    /// Shows that view of the category, if the category is still the one on show; for a view
    /// whose permit has just been bought.
    void showAngle(CameraCategory category, std::size_t index);

private:
    using Angles = std::vector<Ref<AngleClass>>;
    /// How far the signal camera has got: at its first signal, or with the next one in view too.
    enum class SignalAssign { NoSignalAssigned, SignalAssigned, NextSignalFound };
    static constexpr std::size_t kCategories = 5;

    void refreshVisibility() override;
    void gatherAngles();
    Angles& anglesOf(CameraCategory category);
    std::size_t& chosenAngle() {
        return CategoryCurrentAngle[static_cast<std::size_t>(currentCategory)];
    }

    void CategoryRefresh(CameraCategory category);
    void AngleBtnFunc(std::size_t index);
    void stepCar(int step);
    void applyChosenAngle();
    Routine CameraAccess();
    void CameraSelectionIndication();
    void birdeyeview(Object& viewpoint) const;
    static Routine SignalCameraRoutine(Ref<Object> viewpoint);

    Angles anglesDriver;
    Angles anglesPassenger;
    /// One list for each car.
    std::vector<Angles> anglesExterior;
    Angles anglesEnvironment;
    Angles anglesStation;
    std::array<std::size_t, kCategories> CategoryCurrentAngle{};
    std::size_t currentExterior = 0;
    CameraCategory Prev_currentCategory = CameraCategory::Driver;
    RoutineHandle signalCamRoutine;
    RoutineHandle wiring;

    Ref<Canvas> container;
    Ref<Button> category_btn;
    Ref<Image> category_Icon;
    Ref<Image> category_Band;
    Ref<Text> category_text;
    Ref<Object> carButtons;
    Ref<Button> camPrev_btn;
    Ref<Button> camNext_btn;
    /// Button n stands for angle n of the category.
    std::vector<AngleButton> angleobjectPooling;
};

}  // namespace velmora
