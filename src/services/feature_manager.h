#pragma once

#include <functional>
#include <string>

namespace velmora {

/// The mails to the support address. Each opens pre-filled in the player's mail program, and the
/// player decides whether to send it. With no address set, none opens.
class FeatureManager {
public:
    enum class Mail { suggestion = 1, issue = 2 };

    /// The menu screen shown last, for error reports; the menu frame keeps it up to date.
    static inline std::string currentScreen = "none";

    /// Logs an error, and opens its report with the state of the device and the game.
    static void SendEmail(const std::string& error);
    static void SendEmail(Mail kind);
    /// For code that runs often: every error is logged, but only the first of a run opens a mail.
    static void handleException(const std::string& error);
    /// Runs `action`; an error ends only that, and goes to `SendEmail`.
    static void reportingErrors(const std::function<void()>& action);

    /// Form encoding: a blank becomes "+", and reserved or non-ASCII bytes "%xx".
    static std::string MyEscapeURL(std::string_view text);
};

}  // namespace velmora
