/*
 * Feeds arbitrary bytes to the game's file and feed readers and checks that they cope. Each
 * function takes one input, puts it where its reader expects it or passes it on directly, and then
 * uses the result as the game would. A refusal by ContentError is accepted where it is caught; a
 * broken rule is thrown as std::logic_error, which nothing here catches.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/localization/localization_manager.h"
#include "core/packages/legacy/assets_manager.h"
#include "fuzz/readers.h"
#include "platform/assets/content_error.h"
#include "platform/base/log.h"
#include "platform/services/local_games_service.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "services/coming_soon_feature.h"

namespace velmora::fuzz {
namespace {

namespace fs = std::filesystem;

/// A data folder of this process's own, emptied for each input. What is set aside is logged
/// as a warning, which would only slow the run down.
const fs::path& freshFolder() {
    // The static's initialiser runs the call once, on the first input; the comma expression only
    // gives it a value to store.
    static const bool quiet = (log::setThreshold(log::Level::error), true);
    static_cast<void>(quiet);
    // The process id keeps parallel runs from emptying each other's folder.
    static const fs::path folder =
        fs::temp_directory_path() / fmt::format("velmora-fuzz-{}", getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

/// What the game writes back must be no larger than the limit it reads with.
void expectReadable(const fs::path& file) {
    // A missing file passes, and so does one of exactly the largest size.
    if (files::exists(file) && fs::file_size(file) > files::kLargestSave) {
        throw std::logic_error("a file was written larger than it may be read");
    }
}

}  // namespace

void readPreferences(std::string_view bytes) {
    const fs::path folder = freshFolder();
    files::write(folder / "preferences.json", asBytes(bytes));
    folders::setUserData(folder);
    preferences::getInt("count");
    preferences::getFloat("volume");
    preferences::getString("name");
    preferences::setInt("count", preferences::getInt("count") + 1);
    preferences::flush();
    expectReadable(folder / "preferences.json");
    // Another folder makes the next input load anew.
    folders::setUserData(folder / "elsewhere");
    // The folder's path is the same for every input, so this lookup has to happen while the other
    // path is set.
    preferences::has("count");
}

void readGamesService(std::string_view bytes) {
    const fs::path folder = freshFolder();
    folders::setUserData(folder);
    // The folder is set before file() is asked for its path. Scores are then read before signing
    // in, and again afterwards.
    files::write(LocalGamesService::file(), asBytes(bytes));
    LocalGamesService service;
    service.lastSignedInAccount();
    service.bestScores();
    service.submitScore("MilesDriven", 12, "");
    service.signIn({});
    service.bestScores();
    service.signOut();
    expectReadable(LocalGamesService::file());
}

void readFeed(std::string_view bytes) {
    for (const int game_id : {0, 1, 7}) {
        const std::vector<std::string> records = ComingSoonFeature::recordsUpTo(bytes, game_id);
        // Ids count from 0, so id 7 allows up to eight records.
        if (records.size() > static_cast<std::size_t>(game_id) + 1) {
            throw std::logic_error("the feed kept more records than it reads");
        }
        if (!records.empty()) ComingSoonFeature::readRecord(records.back());
    }
}

void readVersionList(std::string_view bytes) {
    for (const AssetType& entry : AssetsManager::parse(bytes)) {
        // The label comes from the input and becomes part of a path, so a label that has no cache
        // file must not get through parse.
        if (!AssetsManager::cacheFile(entry.label)) {
            throw std::logic_error("a package's label leads out of the cache");
        }
    }
}

void readLanguage(std::string_view bytes) {
    try {
        for (const auto& [key, text] : LocalizationManager::readTexts(bytes, "fuzz.json")) {
            try {
                // A text may ask for an argument that is not there, such as a fourth one, or use
                // the wrong format for its type. Catching that inside the loop lets the remaining
                // texts be tried as well.
                static_cast<void>(fmt::format(fmt::runtime(text), 12, "text", 3.5));
            } catch (const fmt::format_error&) {
            }
        }
    } catch (const ContentError&) {
    }
}

void readSettings(std::string_view bytes) {
    const fs::path file = freshFolder() / "settings.json";
    files::write(file, asBytes(bytes));
    // Settings may be refused as a whole, but by no other exception than this one.
    try {
        Settings::read(file);
    } catch (const ContentError&) {
    }
}

}  // namespace velmora::fuzz
