#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace velmora::log {

enum class Level { info, warning, error };

void write(Level level, std::string_view text);
/// Lines below this level are not printed. Warnings and errors are by default.
void setThreshold(Level level);
/// Errors logged in this run. Any in ordinary play is a bug.
int errorCount();

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... arguments) {
    write(Level::info, fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... arguments) {
    write(Level::warning, fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... arguments) {
    write(Level::error, fmt::format(format, std::forward<Args>(arguments)...));
}

/// Runs `action`; an error ends only that, and is logged under `what`.
template <class Action>
void guarded(std::string_view what, Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        error("{}: {}", what, failure.what());
    }
}

}  // namespace velmora::log
