/*
 * Runs the cab panel from button press to effect. `Initialize` builds the buttons, attaches their
 * handlers and puts back the switches of a continued trip. A press goes through `press`: an owned
 * item is toggled, performed, redrawn and recorded, while one that is not owned is handed to the
 * permit access control. The static set `switched_on` carries the switch states from one drive
 * scene to the next. The event handlers adjust the reverser, the panel and the advert banner as
 * the train stops, leaves or pauses.
 */
#include "driving/controls/cab_controller.h"

#include "core/app/main_controller.h"
#include "core/trip/game_data.h"
#include "driving/controls/cab_object.h"
#include "driving/controls/driving_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/stock/exterior_switch.h"
#include "driving/stock/panto_anim.h"
#include "driving/stock/wiper_anim.h"
#include "driving/stops/door_script.h"
#include "network/paths/train_path_finder.h"
#include "network/trains/train_controller.h"
#include "platform/assets/component_type.h"
#include "platform/graphics/mesh_renderer.h"
#include "presentation/sound/train_sound_manager.h"
#include "progression/agendas/task_controller.h"
#include "progression/feed/message_system.h"
#include "progression/permits/in_trip/permit_access_control.h"
#include "progression/permits/permit.h"
#include "progression/permits/permit_controller.h"
#include "services/ad_script.h"
#include "theme/theme.h"

namespace velmora {
namespace {

/// The agendas that working a cab control can complete.
void reportAgenda(CabObject::itemCategory item) {
    using enum CabObject::itemCategory;
    static constexpr std::array<std::pair<CabObject::itemCategory, AgendaType>, 4> kAgendas{
        {{headLight, AgendaType::Headlight},
         {cabLight, AgendaType::Cabinlight},
         {pantograph, AgendaType::Pantograph},
         {wiper, AgendaType::Wiper}}};
    const auto found =
        std::ranges::find(kAgendas, item, &std::pair<CabObject::itemCategory, AgendaType>::first);
    // An item without an entry, such as the door or the horn, reports nothing.
    if (found != kAgendas.end()) Game::hub().taskController->CompletedTask(found->second, 0);
}

using Item = CabObject::itemCategory;

void hideBanner() {
    if (AdScript::instance) AdScript::instance->bannerHide();
}

bool owned(const CabObject& item) {
    return MainController::permitController->owns(item.permit_id);
}

/// Whether the wipers are on afterwards.
bool workWipers(const Object& engine) {
    const auto wipers = engine.component<WiperAnimData>();
    // Without wipers the result is false, so the button falls back to off even though the press
    // has just toggled it.
    if (!wipers) return false;
    for (const Ref<WiperAnim>& wiper : wipers->_wiperanim) wiper->WiperMovement();
    // Read after all wipers have been worked; one that is still sweeping is enough to keep the
    // button lit.
    return std::ranges::any_of(wipers->_wiperanim, &WiperAnim::sweeping);
}

void lightInstruments(const Object& engine, bool on) {
    const auto cab = engine.component<InteriorData>();
    if (cab && cab->Instrumesh)
        cab->Instrumesh->material.emission = on ? Color{} : Material::kNoLight;
}

}  // namespace

VELMORA_COMPONENT(CabController);

void CabController::Initialize() {
    // Must come first: it creates the `cabButton` and `lockMark` of each item, which the loop
    // below uses.
    layOut();
    for (const Ref<CabObject>& item : cabObjects) {
        const Ref<Permit> permit = MainController::permitController->GetPermit(item->permit_id);
        // A control whose permit is in no state at the start of the trip does nothing.
        if (!permit || permit->state != PermitState::none) {
            item->cabButton->onClick.add(this, [this, item] { press(*item); });
        }
        // The horn handlers are added whatever the permit's state, because they check ownership
        // themselves at each press.
        if (item->_itemCategory == Item::horn) soundHornWhileHeld(*item);
        refreshButton(*item);
    }
    // Follows the loop because it redraws buttons, and so the restored state is what the player
    // sees.
    restoreSwitches();
    fwd_rev_CabObj_btn->onClick.add(this, [] { Game::hub().drivingControls->FwdRevBtnFunc(); });
    watchDrive();
}

void CabController::soundHornWhileHeld(CabObject& item) {
    // Looked up anew at each press and release rather than captured once, so a sound manager that
    // is absent is simply skipped.
    const auto horn = [] { return Game::playerTrainManager->soundManager; };
    item.cabButton->onPointerDown.add(this, [horn, &item] {
        if (owned(item) && horn()) horn()->soundHorn();
    });
    // The release is not tied to ownership, so a horn that has started can be stopped whatever the
    // permit says by then.
    item.cabButton->onPointerUp.add(this, [horn] {
        if (horn()) horn()->stopHorn();
    });
}

void CabController::Update() {
    for (const Ref<CabObject>& item : cabObjects) {
        if (item->_itemCategory != Item::emergencybrake || !item->cabButton) continue;
        // Uses the same threshold that `perform` passes to the emergency brake, so the button
        // responds only at speeds above it. At exactly that speed it is already disabled.
        item->cabButton->interactable =
            PlayerTrainManager::speed > DrivingController::kEmergencySpeed;
    }
}

void CabController::refreshVisibility() {
    CabCanvas->setEnabled(underway());
}

void CabController::StationStopEventFired(bool isStopped) {
    // Set before the early return below, so the reverser follows stops and departures while
    // `waiting` holds too. It is offered only while the train is not stopped at a station.
    offerReverser(!isStopped);
    // The overlay keeps its banner.
    if (waiting) return;
    const bool no_path = Game::train().pathFinder->completion_state == PathCompletionState::no_path;
    // The train has left its stop but the path finder has no path for it, so the panel gives way
    // to the waiting message.
    if (!isStopped && no_path) {
        CabCanvas->setEnabled(false);
        MessageSystem& feed = *Game::hub().messageSystem;
        feed.reopen();
        feed.messageDequeue(MessageId::WaitingSignal);
    }
    hideBanner();
}

void CabController::PauseEventFired(bool) {
    hideBanner();
}

void CabController::RenderCamEventFired(bool isRenderCam) {
    if (!isRenderCam) hideBanner();
}

void CabController::press(CabObject& item) {
    if (owned(item)) return ComponentControlAccessPurchased(item);
    // An id without a permit ends here, and the press has no effect.
    if (const Ref<Permit> permit = MainController::permitController->GetPermit(item.permit_id)) {
        Game::hub().permitAccesssControl->AssignListener(permit, item);
    }
}

void CabController::restoreSwitches() {
    // `switched_on` is static, so without this a new trip would start with the switches of the
    // last one.
    if (!Game::continuesTrip()) switched_on.clear();
    for (const Ref<CabObject>& item : cabObjects) {
        // Ownership is checked again, so a remembered switch is not worked without its permit.
        if (!switched_on.contains(static_cast<int>(item->_itemCategory)) || !owned(*item)) continue;
        // Repeats the first steps of `ComponentControlAccessPurchased` but leaves out the agenda
        // and the used permit, since restoring a switch is not an action of the player. `perform`
        // reads `item.on`, so the toggle has to come before it.
        item->toggle();
        perform(*item);
        refreshButton(*item);
    }
}

void CabController::ComponentControlAccessPurchased(CabObject& item) {
    item.toggle();
    perform(item);
    refreshButton(item);
    // Tested only after `perform`, which can overwrite the toggled state: wipers that are not
    // sweeping leave `on` false, and the category is then erased rather than remembered.
    if (item.on) {
        switched_on.insert(static_cast<int>(item._itemCategory));
    } else {
        switched_on.erase(static_cast<int>(item._itemCategory));
    }
    reportAgenda(item._itemCategory);
    // Repeated use of a control adds its permit to the trip's list just once.
    Game::trip().usedPermitGameplayGiven(item.permit_id);
}

void CabController::perform(CabObject& item) {
    const Object& engine = Game::playerTrainManager->engineBody();
    switch (item._itemCategory) {
        // The wipers have no part that the item switches, so the button shows what they do.
        case Item::wiper: item.on = workWipers(engine); return;
        case Item::pantograph: return PantoAnim::pressAll(*engine.parent());
        case Item::door: return Game::hub().doorScript->DoorButtonPress();
        case Item::instLight: return lightInstruments(engine, item.on);
        case Item::emergencybrake:
            return Game::hub().drivingControls->EmergencyBrakeBtnFunc(
                DrivingController::kEmergencySpeed);
        // The horn sounds through its own press and release handlers, and the two lights need
        // nothing beyond the toggle that came before.
        case Item::horn:
        case Item::cabLight:
        case Item::headLight: return;
    }
}

void CabController::refreshButton(const CabObject& item) {
    item.cabButton->object().component<Image>()->color = item.on ? theme::kYellow : theme::kWhite;
    item.lockMark->setActive(!owned(item));
}

void CabController::ThrottleControlFunc(float fraction) {
    if (throttleControl) throttleControl->swingTo(fraction);
}

void CabController::BrakeControlFunc(float fraction) {
    if (brakeControl) brakeControl->swingTo(fraction);
}

void CabController::offerReverser(bool offered) {
    fwd_rev_CabObj_btn->object().setActive(offered);
}

void CabController::showDirection(bool reversed) {
    fwd_img->setActive(!reversed);
    rev_img->setActive(reversed);
}

}  // namespace velmora
