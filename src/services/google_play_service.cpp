/*
 * Signs the player in to the games service, then submits the profile's scores and asks for the
 * signed-in account. `SignIn` goes on to `SignedIn` directly or through `makeAvailable`, and the
 * rest follows in callbacks. The sign-in callback wraps its work in `reportingErrors` again, as
 * the outer call may have returned by then.
 */
#include "services/google_play_service.h"

#include "platform/scene/object.h"
#include "platform/services/device.h"
#include "platform/services/games_service.h"
#include "services/feature_manager.h"
#include "services/game_service.h"
#include "services/popup.h"

namespace velmora {

void GooglePlayService::MessageToast(const std::string& text) {
    showPopup(text);
}

bool GooglePlayService::isSignedIn() {
    return gamesService()->lastSignedInAccount().has_value();
}

Routine GooglePlayService::SignIn() {
    co_await nextFrame();
    FeatureManager::reportingErrors([this] {
        const bool reachable = !gamesService()->needsInternet() || device::internetReachable();
        if (!reachable || isSignedIn()) return;
        if (gamesService()->availability() == 0) return SignedIn();
        // The callbacks can arrive after this component has gone, so they hold a `Ref` and test it
        // instead of capturing `this`.
        Ref<GooglePlayService> self = this;
        gamesService()->makeAvailable([self](bool made) {
            if (made && self) self->SignedIn();
        });
    });
}

void GooglePlayService::SignedIn() {
    Ref<GooglePlayService> self = this;
    gamesService()->signIn([self](bool signed_in) {
        if (!signed_in || !self) return;
        FeatureManager::reportingErrors([&] {
            self->OnPlayerConnected();
            self->LoadGame();
        });
    });
}

void GooglePlayService::OnPlayerConnected() {
    // The service may not exist yet; then no scores are submitted at this sign-in.
    if (GameService::instance) GameService::instance->submitProfileScores();
}

void GooglePlayService::LoadGame() {
    FeatureManager::reportingErrors([this] {
        if (isSignedIn()) LoadSavedData();
    });
}

void GooglePlayService::SaveGame() {
    LoadGame();
}

void GooglePlayService::LoadSavedData() {
    FeatureManager::reportingErrors([] { gamesService()->lastSignedInAccount(); });
}

}  // namespace velmora
