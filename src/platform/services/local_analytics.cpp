/*
 * Turns an event into one line of JSON and appends it to a file, which is first cut down if the
 * line would take it over its limit. Standard exceptions on the way end as a warning in the log.
 */
#include "platform/services/local_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace velmora {
namespace {

std::string lineOf(const AnalyticsEvent& event) {
    using nlohmann::json;
    // Begun as an object so that an event without parameters gets `{}` and not `null`.
    json parameters = json::object();
    for (const auto& [key, value] : event.parameters)
        parameters[key] = value ? json(*value) : json();
    const json line{{"event", event.name}, {"parameters", parameters}};
    // Invalid UTF-8 is replaced, as `dump` would otherwise throw.
    return line.dump(-1, ' ', false, json::error_handler_t::replace) + '\n';
}

void dropOlderLines(const std::filesystem::path& file, std::size_t size_to_keep) {
    // One that has grown far past its limit is started anew rather than read whole.
    Bytes bytes;
    try {
        bytes = files::read(file, 4 * LocalAnalytics::kLargestFile);
    } catch (const files::TooLarge&) {
    }
    const std::string_view text = asText(bytes);
    // The search starts `size_to_keep` bytes before the end and cuts after the next line break, so
    // the first line kept is whole. Without a break, nothing is kept.
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), size_to_keep));
    files::write(file, asBytes(cut == text.npos ? "" : text.substr(cut + 1)));
}

}  // namespace

std::filesystem::path LocalAnalytics::file() {
    return folders::userData() / "analytics.jsonl";
}

void LocalAnalytics::send(const AnalyticsEvent& event) {
    try {
        const std::string line = lineOf(event);
        std::filesystem::create_directories(file().parent_path());
        if (files::exists(file()) && file_size(file()) + line.size() > kLargestFile) {
            dropOlderLines(file(), kLargestFile / 2);
        }
        std::ofstream out;
        // Set before `open`, so that a failure to open throws too.
        out.exceptions(std::ios::failbit | std::ios::badbit);
        out.open(file(), std::ios::app);
        out << line << std::flush;
    } catch (const std::exception& failure) {
        log::warning("the event \"{}\" was not recorded: {}", event.name, failure.what());
    }
}

}  // namespace velmora
