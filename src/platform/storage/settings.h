#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/fields.h"

namespace velmora {

/// The outside pages that the community page opens. An empty one opens nothing.
struct PageLinks {
    std::string makerPage;
    std::string moreGames;
    std::string review;
    std::string testers;
    std::string gamePage;
    std::string otherGame;
    std::string secondOtherGame;
    std::string privacyPolicy;

    VELMORA_FIELDS(PageLinks, makerPage, moreGames, review, testers, gamePage, otherGame,
                   secondOtherGame, privacyPolicy);
};

/// The advert network's unit ids of the three placements.
struct AdvertUnits {
    std::string banner = "velmora-banner";
    std::string interstitial = "velmora-interstitial";
    std::string rewarded = "velmora-rewarded";

    VELMORA_FIELDS(AdvertUnits, banner, interstitial, rewarded);
};

/// What whoever ships or hosts the game can change without building it; see docs/settings.md.
struct Settings {
    std::vector<std::string> contentServers;
    std::string supportAddress;
    std::string comingSoonServer;
    PageLinks links;
    AdvertUnits advertUnits;
    /// The games service's ids of the six leaderboards, in the game's order of boards.
    std::array<std::string, 6> leaderboards{"SimulationCompleted", "MilesDriven",
                                            "PermitCompleted",     "TotalTime",
                                            "LongestStreaks",      "FlawLessTrip"};
    /// Where the developer panel's list of package versions lies. Default: the mirror's.
    std::string versionList;
    bool offline = false;
    bool debugKeys = false;

    VELMORA_FIELDS(Settings, contentServers, supportAddress, comingSoonServer, links, advertUnits,
                   leaderboards, versionList, offline, debugKeys);

    /// The content server is the mirror folder that came with the program.
    static Settings defaults();
    /// The defaults with the file's entries over them. Throws `ContentError`, naming the entry.
    static Settings read(const std::filesystem::path& file);
};

/// The settings of this run.
Settings& settings();

}  // namespace velmora
