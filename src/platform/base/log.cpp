/*
 * Prints lines that reach the threshold to stderr and counts errors.
 */
#include "platform/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>

namespace velmora::log {
namespace {

// Atomic, so that errors logged by several threads at once are all counted.
std::atomic<int> errors = 0;
Level threshold = Level::warning;

spdlog::level::level_enum spdlogLevel(Level level) {
    // In the order of Level, whose value is the index.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels.at(static_cast<std::size_t>(level));
}

}  // namespace

void write(Level level, std::string_view text) {
    // Made once, as spdlog throws when a name is registered twice.
    static const auto logger = spdlog::stderr_color_mt("velmora");
    if (level == Level::error) ++errors;
    if (level >= threshold) logger->log(spdlogLevel(level), text);
}

void setThreshold(Level level) {
    threshold = level;
}

int errorCount() {
    return errors;
}

}  // namespace velmora::log
