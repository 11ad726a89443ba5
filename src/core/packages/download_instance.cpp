/*
 * Wraps one web request that its owner polls through `advance` until that returns false. It
 * publishes the progress as a shared percentage, tells the player about failures, and gives up
 * when no bytes arrive for too long.
 */
#include "core/packages/download_instance.h"

#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "platform/base/log.h"
#include "platform/scene/timing.h"
#include "services/google_play_service.h"

namespace velmora {
namespace {

void tellPlayer(const std::string& text) {
    if (MainController::googlePlayService) MainController::googlePlayService->MessageToast(text);
}

}  // namespace

DownloadInstance::DownloadInstance(const std::string& url, float stall_limit, std::size_t largest)
    : request(url, {.largest_body = largest}),
      time_limit(stall_limit),
      last_arrival(timing::now()) {}

bool DownloadInstance::advance() {
    percentage = request.progress() * 100;
    if (request.failed()) {
        log::warning("error while downloading:{}", request.error());
        // More than the catalogue says the package holds is not the package.
        tellPlayer(request.tooLarge() ? localised("ZRL_DownloadDamaged")
                                      : std::string("No Internet Connection"));
    }
    if (request.done()) return false;

    // Any growth restarts the clock, so the limit bounds the silence and not the whole download:
    // with a limit of 5, data every 4 keeps it going.
    if (std::exchange(bytes_seen, bytes().size()) != bytes().size()) last_arrival = timing::now();
    if (timing::now() - last_arrival <= time_limit) return true;
    tellPlayer("Our servers might be Busy, please try later");
    // Ends the polling without the request being done; the owner then asks `succeeded`.
    return false;
}

}  // namespace velmora
