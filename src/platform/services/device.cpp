/*
 * Gathers facts about the machine from Linux's text files, `uname` and `sysconf`, asked anew at
 * each call, and joins them with the one shared display record that back ends fill in.
 */
#include "platform/services/device.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "platform/graphics/screen.h"
#include "platform/storage/settings.h"

namespace velmora::device {
namespace {

/// The rest of the first line that starts with `key`, without separators and quotes.
std::string entryOf(const char* file, std::string_view key, const std::string& otherwise) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // An empty key matches any line, which is how `model` takes the first line that is not
        // blank.
        if (!line.starts_with(key)) continue;
        const std::size_t first = line.find_first_not_of(" \t:=\"", key.size());
        // A matching line without a value is passed over and the search goes on.
        // `PRETTY_NAME="Some Linux"` gives `Some Linux`: the separators before the value and the
        // closing quote fall away.
        if (first != line.npos) return line.substr(first, line.find_last_not_of(" \"") + 1 - first);
    }
    return otherwise;
}

utsname kernel() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

Display& display() {
    static Display facts;
    return facts;
}

std::string applicationVersion() {
    return VELMORA_VERSION;
}

std::string resolution() {
    return fmt::format("{} x {} @ {}Hz", screen::size().x, screen::size().y,
                       display().refresh_rate);
}

std::string model() {
    return entryOf("/sys/class/dmi/id/product_name", "", "PC");
}

std::string operatingSystem() {
    const utsname names = kernel();
    return fmt::format("{} ({} {})", entryOf("/etc/os-release", "PRETTY_NAME", "Unknown"),
                       names.sysname, names.release);
}

std::string processor() {
    return entryOf("/proc/cpuinfo", "model name", kernel().machine);
}

int systemMemoryMb() {
    // The product is formed before the shift, which turns bytes into units of 1 << 20: 2097152
    // pages of 4096 bytes give 8192.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

bool internetReachable() {
    return !settings().offline;
}

}  // namespace velmora::device
