#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/fields.h"

namespace velmora {

/// What whoever ships or hosts the game can change without building it; see docs/settings.md.
struct Settings {
    std::vector<std::string> contentServers;
    std::string supportAddress;
    std::string comingSoonServer;
    bool offline = false;
    bool debugKeys = false;

    VELMORA_FIELDS(Settings, contentServers, supportAddress, comingSoonServer, offline, debugKeys);

    /// The content server is the mirror folder that came with the program.
    static Settings defaults();
    /// The defaults with the file's entries over them. Throws `ContentError`, naming the entry.
    static Settings read(const std::filesystem::path& file);
};

/// The settings of this run.
Settings& settings();

}  // namespace velmora
