/*
 * Plays a chime for each completed purchase: Awake builds the audio source, and a routine begun at
 * Start ties it to the permit controller's event.
 */
#include "presentation/sound/ui_sound_manager.h"

#include "core/app/main_controller.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "progression/permits/permit_controller.h"

namespace velmora {
namespace {

constexpr float kChimeVolume = 0.8f;

}  // namespace

void UISoundManager::Awake() {
    unlockChime = object().add<AudioSource>();
    unlockChime->clip = resources::library().load<AudioClip>("sounds/unlock_chime.wav");
    unlockChime->spatial_blend = 0;
    unlockChime->volume = kChimeVolume;
}

// The permit controller may appear after this component has started, so the routine looks again
// each frame until it does.
Routine UISoundManager::listenForPurchases() {
    while (!MainController::permitController) co_await nextFrame();
    MainController::permitController->purchaseCompleted.add(this, [this] { unlockChime->play(); });
}

}  // namespace velmora
