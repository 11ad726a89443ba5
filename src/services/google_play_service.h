#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// The player's games-service account, and the game-wide popup. One lives from the first visit to
/// the menu on, as `MainController::googlePlayService`. There is no cloud copy of the saves: the
/// load and save entry points only ask for the signed-in account.
class GooglePlayService : public Component {
public:
    /// Shows the popup, which hides itself 2 s later.
    void MessageToast(const std::string& text);

    static bool isSignedIn();
    /// Signs in when online and not signed in yet, then loads the saved game. Run it on the
    /// caller's component.
    Routine SignIn();
    void LoadGame();
    /// The same as `LoadGame`.
    void SaveGame();

private:
    void SignedIn();
    void OnPlayerConnected();
    void LoadSavedData();
};

}  // namespace velmora
