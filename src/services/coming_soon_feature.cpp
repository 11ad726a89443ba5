/*
 * Downloads a text feed once at start, splits it at semicolons into records, and passes the one at
 * `game_id` to the event's subscribers as named fields. `Start` launches `loadData`, which polls
 * the request once a frame and ends quietly when it fails or has too few records.
 */
#include "services/coming_soon_feature.h"

#include <ranges>
#include <utility>

#include "platform/base/log.h"
#include "platform/net/web_request.h"
#include "platform/storage/settings.h"

namespace velmora {

std::string ComingSoonFeature::getDataValue(std::string_view data, std::string_view index) {
    const std::size_t key = data.find(index);
    if (key == data.npos) return {};
    const std::string_view rest = data.substr(key + index.size());
    // For "ID:7|NAME:Hill" and the key "NAME:", no "|" follows, so `find` gives npos and `substr`
    // keeps "Hill" to the end.
    return std::string(rest.substr(0, rest.find('|')));
}

ComingSoonData ComingSoonFeature::readRecord(std::string_view data) {
    return {.id = getDataValue(data, "ID:"),
            .name = getDataValue(data, "NAME:"),
            .version = getDataValue(data, "VersionNumber:"),
            .feature = getDataValue(data, "Feature:"),
            .releasingDate = getDataValue(data, "ExpectedReleaseDate:"),
            .credits = getDataValue(data, "Credits:")};
}

std::vector<std::string> ComingSoonFeature::recordsUpTo(std::string_view feed, int game_id) {
    std::vector<std::string> records;
    for (const auto record : std::views::split(feed, ';')) {
        // With `game_id` 2 this stops once three records are held; a negative id stops it before
        // the first. `std::cmp_greater` compares by value, where a plain `>` would turn -1 into a
        // huge unsigned number.
        if (std::cmp_greater(records.size(), game_id)) break;
        records.emplace_back(record.begin(), record.end());
    }
    return records;
}

void ComingSoonFeature::Start() {
    if (!settings().comingSoonServer.empty()) startRoutine(loadData());
}

Routine ComingSoonFeature::loadData() {
    auto request = std::make_unique<WebRequest>(settings().comingSoonServer + std::string(kPath),
                                                WebRequest::Limits{.largest_body = kLargestFeed});
    while (!request->done()) co_await nextFrame();
    if (request->failed()) co_return;
    co_await nextFrame();
    details = recordsUpTo(asText(request->body()), game_id);
    if (game_id < 0 || static_cast<std::size_t>(game_id) >= details.size()) co_return;
    const ComingSoonData data = readRecord(details[static_cast<std::size_t>(game_id)]);
    if (!comingSoonDataEvent.empty()) {
        log::info("log downloaded");
        comingSoonDataEvent(data);
    }
}

}  // namespace velmora
