/*
 * Chooses which view of the train is shown and keeps the buttons for it. `Initialize` gathers the
 * angles into one list per category, with the exterior ones split by car. A change of category,
 * angle or car ends in `applyChosenAngle`, which moves the camera, marks the button and tells the
 * listeners. Two routines run beside this: `CameraAccess` fills the buttons, and
 * `SignalCameraRoutine` moves the signal viewpoint. Button i stands for angle i of the current
 * category.
 */
#include "presentation/cameras/camera_controller.h"

#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/player/track_supervision.h"
#include "driving/stops/station_stop_controller.h"
#include "network/assembly/rolling_stock.h"
#include "network/stations/platform_controller.h"
#include "network/track/track_item.h"
#include "platform/assets/resources.h"
#include "platform/graphics/camera.h"
#include "presentation/hints/help_controller.h"
#include "progression/permits/in_trip/permit_access_control.h"
#include "progression/permits/permit.h"
#include "progression/permits/permit_controller.h"
#include "theme/theme.h"

namespace velmora {
namespace {

constexpr float kWiringPause = 0.02f;
constexpr float kSignalCameraPause = 0.5f;
constexpr float kBirdEyeTurn = 20;
constexpr float kReverseViewHeight = 1.5f;
// Above the tops of the masts, which from lower down stood between the lens and the train.
constexpr Vec3 kFirstSignalOffset{2, 4.6f, 0};
constexpr Vec3 kSignalOffset{4, 4.6f, 0};

struct CategoryLook {
    const char* name;
    const char* symbol;
    Color color;
};

/// By `CameraCategory`. Each colour is light enough for dark lettering.
constexpr std::array<CategoryLook, 5> kCategoryLooks{{
    {"Driver", "videocam", theme::kYellow},
    {"Passenger", "airline_seat_recline_normal", Color::hex(0x8FD3FF)},
    {"Exterior", "train", Color::hex(0xFFAE80)},
    {"Environment", "landscape", Color::hex(0x9BE39B)},
    {"Station", "store", Color::hex(0xD3B8FF)},
}};

const CategoryLook& lookOf(CameraCategory category) {
    return kCategoryLooks.at(static_cast<std::size_t>(category));
}

bool owned(const Ref<AngleClass>& angle) {
    return MainController::permitController->owns(angle->Angle_id);
}

void appendAngles(std::vector<Ref<AngleClass>>& angles, Ref<Object> holder) {
    // An empty holder adds nothing. The order of the children becomes the order of the buttons.
    if (!holder) return;
    for (const Ref<Object>& child : holder->children())
        angles.push_back(child->component<AngleClass>());
}

/// A new angle over the rear coupling of a car.
Ref<AngleClass> angleBehind(const CompartmentData& car, std::string_view resource, float height) {
    Object& viewpoint = resources::instantiate(resource, car.object());
    viewpoint.setLocalPosition({0, height, car.lengthData->length / 2});
    return viewpoint.component<AngleClass>();
}

}  // namespace

void CameraController::Initialize() {
    mainCamera = resources::instantiate("Assets/Main Camera").component<Camera>();
    category_btn->onClick.add(this, &CameraController::CategoryBtnFunc);
    camPrev_btn->onClick.add(this, [this] { stepCar(-1); });
    camNext_btn->onClick.add(this, [this] { stepCar(1); });
    for (std::size_t i = 0; i < angleobjectPooling.size(); ++i) {
        angleobjectPooling[i].button->onClick.add(this, [this, i] { AngleBtnFunc(i); });
    }

    gatherAngles();
    for (std::size_t category = 0; category < kCategories; ++category) {
        const Angles& angles = anglesOf(static_cast<CameraCategory>(category));
        // Each category starts at the first angle whose permit is owned: if only the third is, at
        // index 2. With none owned the index stays as it was.
        const auto first = std::ranges::find_if(angles, owned);
        if (first != angles.end()) CategoryCurrentAngle[category] = first - angles.begin();
    }
    watchDrive();
}

void CameraController::refreshVisibility() {
    const bool at_last_stop =
        Game::playerTrainManager->stationStopController->state == TrainStoppage::LastStation;
    container->setEnabled(!paused && !ended && !at_last_stop);
}

void CameraController::gatherAngles() {
    const auto& cars = Game::playerTrainManager->cars();
    for (const Ref<CompartmentData>& car : cars) {
        // A list is added for each car, even an empty one, so that `currentExterior` is also the
        // car's index.
        appendAngles(anglesExterior.emplace_back(), car->object().findChild("exteriorAngles"));
        appendAngles(anglesDriver, car->object().findChild("driverAngles"));
        if (car != cars.front()) {
            appendAngles(anglesPassenger, car->object().findChild("interior/passengerAngles"));
        }
    }
    anglesDriver.push_back(angleBehind(*cars.front(), "Orbit", 0));
    anglesDriver.push_back(angleBehind(*cars.back(), "Reverse", kReverseViewHeight));
    appendAngles(anglesEnvironment, resources::instantiate("environmentAngles"));
}

CameraController::Angles& CameraController::anglesOf(CameraCategory category) {
    switch (category) {
        case CameraCategory::Driver: return anglesDriver;
        case CameraCategory::Passenger: return anglesPassenger;
        case CameraCategory::Exterior: return anglesExterior.at(currentExterior);
        case CameraCategory::Environment: return anglesEnvironment;
        case CameraCategory::Station: break;
    }
    return anglesStation;
}

void CameraController::CategoryBtnFunc() {
    CameraCategory next = currentCategory;
    // Goes round from Driver to Environment and back in the order of the enum, past empty
    // categories; Station is never picked here. The driver's list holds at least the two views
    // that `gatherAngles` adds, so the loop ends.
    do {
        next = next >= CameraCategory::Environment
                   ? CameraCategory::Driver
                   : static_cast<CameraCategory>(static_cast<int>(next) + 1);
    } while (anglesOf(next).empty());
    CategoryRefresh(next);
}

void CameraController::CategoryRefresh(CameraCategory category) {
    Game::hub().helpController->CryForHelp(HelpType::Camera);
    currentCategory = category;
    category_text->text = LocalizationManager::GetLocalizedValue(lookOf(category).name);
    category_Icon->sprite = lookOf(category).symbol;
    category_Band->color = lookOf(category).color;
    carButtons->setActive(category == CameraCategory::Exterior);
    // The category must have at least one angle by now, since `at` throws on an empty list.
    applyChosenAngle();
    // An earlier run may still be waiting between two buttons and would go on writing to them.
    wiring.stop();
    wiring = startRoutine(CameraAccess());
}

/// Gives each angle a button, one after another; those whose permit the player lacks are marked.
Routine CameraController::CameraAccess() {
    for (const AngleButton& unused : angleobjectPooling) unused.button->object().setActive(false);
    // A copy, as the list itself may be refilled while the routine waits.
    const Angles angles = anglesOf(currentCategory);
    for (std::size_t i = 0; i < std::min(angles.size(), angleobjectPooling.size()); ++i) {
        const Ref<Permit> permit = MainController::permitController->GetPermit(angles[i]->Angle_id);
        // Skipping leaves this button hidden but keeps the later ones in step: button 3 still
        // stands for angle 3.
        if (!permit) continue;
        const AngleButton& shown = angleobjectPooling[i];
        shown.lock->setActive(!permit->owned());
        shown.icon->sprite = permit->object().component<CameraPermit>()->HUDIcon;
        shown.name->text = LocalizationManager::GetLocalizedValue(permit->name());
        shown.band->color = lookOf(currentCategory).color;
        shown.button->object().setActive(true);
        co_await seconds(kWiringPause);
    }
}

void CameraController::AngleBtnFunc(std::size_t index) {
    const Ref<AngleClass> angle = anglesOf(currentCategory).at(index);
    // A locked view leaves the chosen one as it is. The prompt gets the category and index, the
    // pair that `showAngle` takes.
    if (!owned(angle)) {
        PermitAccessControl& prompt = *Game::hub().permitAccesssControl;
        prompt.cameraCategoryIndex = currentCategory;
        prompt.cameraIndex = index;
        prompt.AssignListener(MainController::permitController->GetPermit(angle->Angle_id), {});
        return;
    }
    // Stores the new index and compares the old one. Pressing the chosen button again neither
    // moves the camera nor reports a use of the permit.
    if (std::exchange(chosenAngle(), index) == index) return;
    applyChosenAngle();
    Game::trip().usedPermitGameplayGiven(anglesOf(currentCategory).at(index)->Angle_id);
}

void CameraController::showAngle(CameraCategory category, std::size_t index) {
    // A request for a category that is no longer shown, or for an index past its list, is dropped.
    if (category != currentCategory || index >= anglesOf(category).size()) return;
    AngleBtnFunc(index);
    // The buttons are filled anew so that their locks show the permits as they are now.
    wiring.stop();
    wiring = startRoutine(CameraAccess());
}

void CameraController::stepCar(int step) {
    // Unsigned: one step back from car 0 wraps round to a huge number, so the one check below
    // stops at both ends of the train.
    const std::size_t car = currentExterior + step;
    if (car >= anglesExterior.size()) return;
    currentExterior = car;
    applyChosenAngle();
}

void CameraController::applyChosenAngle() {
    AngleClass& angle = *anglesOf(currentCategory).at(chosenAngle());
    // Whatever view follows, the signal viewpoint stops being moved; a signal view starts its own
    // routine afresh.
    signalCamRoutine.stop();
    if (angle.angle == CameraPermitType::BirdEye) birdeyeview(angle.object());
    if (angle.angle == CameraPermitType::Signal) {
        signalCamRoutine = startRoutine(SignalCameraRoutine(angle.object()));
    }
    angle.ChangeAngle(*mainCamera);
    CameraSelectionIndication();
    angleChanged(angle);
}

void CameraController::CameraSelectionIndication() {
    for (std::size_t i = 0; i < angleobjectPooling.size(); ++i) {
        angleobjectPooling[i].button->object().component<Image>()->color =
            i == chosenAngle() ? lookOf(currentCategory).color : theme::kUnselected;
    }
}

void CameraController::birdeyeview(Object& viewpoint) const {
    const auto& cars = Game::playerTrainManager->cars();
    // The middle is index 2 for 5 cars and for 4. The parent comes first because the turn and
    // position below are local to it.
    viewpoint.setParent(cars[cars.size() / 2]->object());
    // Facing the way that the train runs, a little turned, so that its side shows too.
    viewpoint.setLocalEuler({0, 180 + kBirdEyeTurn, 0});
    viewpoint.setLocalPosition(Vec3(0));
}

/// Keeps the viewpoint beside the signal that the train last had ahead of it, until the next one
/// ahead is the nearer.
Routine CameraController::SignalCameraRoutine(Ref<Object> viewpoint) {
    const auto standAt = [&](Object& place, Vec3 offset) {
        // The offset is measured from the new parent, so the parent is set first.
        viewpoint->setParent(place);
        viewpoint->setLocalPosition(offset);
    };
    // Measured in the world: the two signals may stand on different tracks, whose positions do
    // not compare.
    const auto gapTo = [](const TrackItem& signal) {
        return glm::distance(signal.object().position(), Game::player->position());
    };
    const auto candidate = [] { return Game::playerTrainManager->supervision->signalAhead(); };
    // Until there is a signal to stand at, it travels with the train.
    standAt(*Game::player, kSignalOffset);
    // The checks below stand in the order of the states, so a change of state takes effect in the
    // same pass.
    SignalAssign assign = SignalAssign::NoSignalAssigned;
    Ref<TrackItem> prevSignal;
    Ref<TrackItem> currentSignal;
    for (;;) {
        if (assign == SignalAssign::NoSignalAssigned) {
            if (const Ref<TrackItem> first = candidate()) {
                prevSignal = currentSignal = first;
                standAt(first->object(), kFirstSignalOffset);
                assign = SignalAssign::SignalAssigned;
            }
        }
        if (assign == SignalAssign::SignalAssigned) {
            const Ref<TrackItem> next = candidate();
            if (next && next != prevSignal) {
                currentSignal = next;
                assign = SignalAssign::NextSignalFound;
            }
        }
        if (assign == SignalAssign::NextSignalFound) {
            // With the train 150 from the old signal and 250 from the new, the camera stays; at
            // 200 and 200 it moves over. Until then `currentSignal` is kept and no other is looked
            // for.
            if (!prevSignal || gapTo(*currentSignal) <= gapTo(*prevSignal)) {
                prevSignal = currentSignal;
                assign = SignalAssign::SignalAssigned;
            }
            standAt(prevSignal->object(), kSignalOffset);
        }
        // Checks about twice a second without end, until `applyChosenAngle` stops the routine.
        co_await seconds(kSignalCameraPause);
    }
}

void CameraController::StationCamera(const TrackItem& platform) {
    // A second station in a row must not overwrite the category to go back to with Station itself.
    if (currentCategory != CameraCategory::Station) Prev_currentCategory = currentCategory;
    // Stays locked until `leaveStation`, even if this platform turns out to have no views.
    category_btn->interactable = false;

    anglesStation.clear();
    const PlatFormPosition side = platform.platform()->platformPosition;
    if (side != PlatFormPosition::both) {
        const Object& body = Game::playerTrainManager->engineBody().child(0);
        const char* point = side == PlatFormPosition::right ? "Right_campos" : "Left_campos";
        anglesStation.push_back(body.findChild(point)->component<AngleClass>());
    }
    if (const auto views = platform.object().parent()->component<StationAngles>()) {
        std::ranges::copy(views->Angle, std::back_inserter(anglesStation));
    }
    // The list is new, so an index kept from the last station could lie beyond its end.
    CategoryCurrentAngle[static_cast<std::size_t>(CameraCategory::Station)] = 0;
    if (!anglesStation.empty()) CategoryRefresh(CameraCategory::Station);
}

void CameraController::leaveStation() {
    category_btn->interactable = true;
    // The category was stored by `StationCamera`, so that call has to come first.
    CategoryRefresh(Prev_currentCategory);
}

void CameraController::watchFrom(Object& place) {
    // The chosen category and angle stay as they are, so the next `applyChosenAngle` brings the
    // camera back.
    AngleClass::release(*mainCamera, place);
}

}  // namespace velmora
