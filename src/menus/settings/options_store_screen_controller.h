#pragma once

#include "menus/settings/options_screen_controller.h"

namespace velmora {

/// The account page of the settings: sign in to the games service, and its load and save entry
/// points. The account is a local one, on this machine.
class OptionsStoreScreenController : public OptionsPage {
public:
    Ref<Button> signIn;
    Ref<Button> loadGame;
    Ref<Button> saveGame;
    /// Who is signed in.
    Ref<Text> account;

    /// Wires the buttons, each with one listener.
    void Initialize() override;

private:
    Routine signInThenShow();
    void showAccount();
    /// Says what a load or save came to: the account's progress, or that none is signed in.
    static void tellDone(std::string_view key);
};

}  // namespace velmora
