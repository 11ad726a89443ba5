/*
 * Runs the account page, whose buttons start a sign-in, a load or a save and whose text names the
 * signed-in account. Load and save end with a short message, while the sign-in is a coroutine that
 * refreshes the account text once it has finished.
 */
#include "menus/settings/options_store_screen_controller.h"

#include <fmt/format.h>

#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "platform/services/games_service.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/google_play_service.h"

namespace velmora {

void OptionsStoreScreenController::Initialize() {
    // `Initialize` runs at every opening of the settings, so old listeners are cleared first.
    // Without this, a click after three openings would load or save three times.
    signIn->onClick.clear();
    signIn->onClick.add(this, [this] { startRoutine(signInThenShow()); });
    loadGame->onClick.clear();
    loadGame->onClick.add(this, [] {
        MainController::googlePlayService->LoadGame();
        tellDone("ZRL_GameLoaded");
    });
    saveGame->onClick.clear();
    saveGame->onClick.add(this, [] {
        MainController::googlePlayService->SaveGame();
        tellDone("ZRL_GameSaved");
    });
    showAccount();
}

void OptionsStoreScreenController::tellDone(std::string_view key) {
    MainController::googlePlayService->MessageToast(LocalizationManager::GetLocalizedValue(
        GooglePlayService::isSignedIn() ? key : "ZRL_NotSignedIn"));
}

Routine OptionsStoreScreenController::signInThenShow() {
    // The account is read again only after the sign-in has ended. If nobody is signed in by then,
    // the text says so and the button stays usable.
    co_await MainController::googlePlayService->SignIn();
    showAccount();
}

void OptionsStoreScreenController::showAccount() {
    const std::optional<GamesAccount> player = gamesService()->lastSignedInAccount();
    account->text = player ? localisedFormat("ZRL_SignedInAs", player->name)
                           : LocalizationManager::GetLocalizedValue("ZRL_NotSignedIn");
    // Signed in already, the button would do nothing: it shows so.
    signIn->interactable = !player;
}

}  // namespace velmora
