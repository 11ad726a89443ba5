/*
 * Composes support mails as mailto links and opens them, with the subject and body escaped for a
 * URL. Small helpers each format one block of the report, such as the device, the trip or the
 * player, and the two `SendEmail` overloads join the blocks they need and pass them to `openMail`.
 * `handleException` and `reportingErrors` both lead errors into the first overload, which logs
 * before it builds the report.
 */
#include "services/feature_manager.h"

#include "core/app/main_controller.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "platform/base/log.h"
#include "platform/services/device.h"
#include "platform/services/links.h"
#include "platform/storage/settings.h"

namespace velmora {
namespace {

constexpr std::string_view kReserved = "@&;:<=>?\"'/\\!#%+$,{}|^[]`";
/// Room for the player to write in.
constexpr std::string_view kGap = "\n\n\n\n\n\n";

/// The characters of an address that a mail link takes as they are; "?", "&", "," and the rest
/// would add fields or recipients of the setting's own choosing.
constexpr std::string_view kAddressCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@.-_+";

// Escapes by a list of allowed characters, unlike `MyEscapeURL`, which lists the reserved ones:
// "@" and "+" stay as they are here, while "?" becomes "%3F".
std::string escapedAddress(std::string_view address) {
    std::string escaped;
    for (const char c : address) {
        if (kAddressCharacters.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // The cast matters where `char` is signed: a byte such as 0xC3 would otherwise be
            // formatted as a negative number.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

void openMail(std::string_view subject, std::string_view body) {
    if (settings().supportAddress.empty()) return;
    links::open(
        fmt::format("mailto:{}?subject={}&body={}", escapedAddress(settings().supportAddress),
                    FeatureManager::MyEscapeURL(subject), FeatureManager::MyEscapeURL(body)));
}

std::string versionLine() {
    return fmt::format("Game Version: {}", device::applicationVersion());
}

std::string systemLines() {
    return fmt::format("\nDevice Model: {}\nDevice OS: {}", device::model(),
                       device::operatingSystem());
}

std::string hardwareLines() {
    return fmt::format(
        "\nGraphics Device Name: {}\nGraphics Memory Size: {}\nSystem Memory Size: {}",
        device::display().graphics_name, device::display().graphics_memory_mb,
        device::systemMemoryMb());
}

/// An error can come before the trip record exists.
std::string tripLines() {
    const GameData blank;
    // The blank record stands in when there is no trip, so the report keeps the same lines with
    // default values instead of dereferencing null.
    const GameData& trip = Game::gameData ? *Game::gameData : blank;
    return fmt::format(
        "\n\nCoachId :{}\n\nrouteid :{}\n\nEngineId : {}\n\nRouteIdStarting : {}"
        "\n\nRouteIdEnding : {}\n\nPayLoad :{}",
        trip.coach_id, trip.route_id, trip.engine_id, trip.starting_station, trip.ending_station,
        trip.payloadId);
}

std::string playerLines() {
    const PlayerData& profile = MainController::playerdata;
    return fmt::format("\n\n credits :{}\n\n gems :{}\n\n current Screen :{}\n\n DriverLevel :{}",
                       profile.availableCredits, profile.availableGems,
                       FeatureManager::currentScreen, profile.driverLevel);
}

}  // namespace

void FeatureManager::SendEmail(const std::string& error) {
    log::error("{}", error);
    const std::string device_state =
        fmt::format("{}\nScreen Resoution: {}{}{}", versionLine(), device::resolution(),
                    systemLines(), hardwareLines());
    // Numbered fields let the gap be passed once, as {0}, and used three times; the other
    // arguments count from {1}.
    openMail("Exception in Velmora",
             fmt::format("{1}{0}Exception: {2}{0}Player Setting Info: {0}Game Setting Info: {3}{4}",
                         kGap, device_state, error, tripLines(), playerLines()));
}

void FeatureManager::SendEmail(Mail kind) {
    if (kind == Mail::issue) {
        openMail("Reporting Issue in Velmora",
                 fmt::format("{}{}{}\nProcessor Type: {}{}", versionLine(), systemLines(),
                             hardwareLines(), device::processor(), kGap));
    } else {
        openMail("Suggestions for Velmora",
                 fmt::format("{}{}{}", versionLine(), systemLines(), kGap));
    }
}

void FeatureManager::handleException(const std::string& error) {
    static bool exceptionFlag = true;
    // `std::exchange` returns the old value and leaves false behind, so the first call gets true
    // and opens the mail. The flag is static and is not set back, so later calls only log.
    if (std::exchange(exceptionFlag, false)) {
        SendEmail(error);
    } else {
        log::error("{}", error);
    }
}

// Covers only what `action` does before it returns. Work it hands to a callback that runs later
// needs its own wrapping, and a thrown value not derived from `std::exception` passes through.
void FeatureManager::reportingErrors(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        SendEmail(failure.what());
    }
}

std::string FeatureManager::MyEscapeURL(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes are compared unsigned, so the parts of a UTF-8 character, all 0x80 or above, count
        // as beyond "~" and are escaped one by one.
        if (byte < ' ' || byte > '~' || kReserved.find(c) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            // A blank can become "+" without ambiguity because a real "+" is in `kReserved` and
            // has already gone out as "%2b".
            escaped += c == ' ' ? '+' : c;
        }
    }
    return escaped;
}

}  // namespace velmora
