#include "platform/services/local_games_service.h"

#include <fmt/format.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr auto kNoAccount = "no account is signed in";

/// What the file holds; a file that cannot be read counts as empty, and is set aside.
json stored() {
    const std::filesystem::path file = LocalGamesService::file();
    if (!files::exists(file)) return json::object();
    try {
        json read = json::parse(asText(files::read(file)));
        if (read.is_object()) return read;
    } catch (const std::exception& failure) {
        log::warning("{} cannot be read: {}", file.string(), failure.what());
    }
    files::setAside(file);
    return json::object();
}

void store(const json& state) {
    files::write(LocalGamesService::file(), asBytes(state.dump(2)));
}

std::string localName() {
    const char* user = std::getenv("USER");
    return user && *user ? user : "Driver";
}

}  // namespace

std::filesystem::path LocalGamesService::file() {
    return folders::userData() / "games_service.json";
}

void LocalGamesService::makeAvailable(std::function<void(bool made)> done) {
    if (done) done(true);
}

void LocalGamesService::signIn(std::function<void(bool signed_in)> done) {
    bool signed_in = false;
    try {
        json state = stored();
        if (!state.contains("account")) {
            state["account"] = {{"id", fmt::format("local-{:08x}", random::range(0, 1 << 30))},
                                {"name", localName()}};
        }
        state["signedIn"] = true;
        store(state);
        signed_in = true;
    } catch (const std::exception& failure) {
        log::warning("the local account cannot be kept: {}", failure.what());
    }
    if (done) done(signed_in);
}

void LocalGamesService::signOut() {
    json state = stored();
    state["signedIn"] = false;
    store(state);
}

std::optional<GamesAccount> LocalGamesService::lastSignedInAccount() const {
    const json state = stored();
    if (!state.value("signedIn", false) || !state.contains("account")) return std::nullopt;
    const json& account = state["account"];
    return GamesAccount{account.value("id", ""), account.value("name", "")};
}

void LocalGamesService::submitScore(const std::string& board, long long score,
                                    const std::string& tag) {
    submitScoreImmediate(board, score, tag, {});
}

void LocalGamesService::submitScoreImmediate(
    const std::string& board, long long score, const std::string&,
    std::function<void(std::optional<std::string> error)> done) {
    std::optional<std::string> error;
    try {
        json state = stored();
        if (!state.value("signedIn", false)) {
            error = kNoAccount;
        } else {
            json& best = state["boards"][board];
            if (!best.is_number_integer() || best.get<long long>() < score) best = score;
            store(state);
        }
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (done) done(error);
}

std::map<std::string, long long> LocalGamesService::bestScores() const {
    std::map<std::string, long long> scores;
    const json state = stored();
    if (!state.value("signedIn", false) || !state.contains("boards")) return scores;
    for (const auto& [board, best] : state["boards"].items()) {
        if (best.is_number_integer()) scores[board] = best.get<long long>();
    }
    return scores;
}

std::unique_ptr<GamesService>& gamesService() {
    static std::unique_ptr<GamesService> provider = std::make_unique<LocalGamesService>();
    return provider;
}

}  // namespace velmora
