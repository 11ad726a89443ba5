/*
 * Keeps one local account, a signed-in flag and the best scores in a single JSON file. Operations
 * on them read the file afresh, and those that change something write the whole state back, so no
 * copy lives on between calls. Types are checked once, on reading, which lets the other methods
 * convert members directly. Completions run before the method that took them returns.
 */
#include "platform/services/local_games_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/save_problems.h"
#include "platform/storage/shallow_json.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr auto kNoAccount = "no account is signed in";
/// The file holds an object whose members hold plain values, or objects of them.
constexpr int kDeepestObject = 1;

/// Whether the file's members have the types that the service reads them as.
bool fits(const json& state) {
    // An absent member passes, so an empty object fits; a member that is present must have the
    // right type.
    const auto holds = [&](const char* member, auto is_kind) {
        const auto found = state.find(member);
        return found == state.end() || is_kind(*found);
    };
    // A missing `id` or `name` is read as null, which is no string, so half an account is refused.
    // `value` throws on anything but an object, hence the order of the tests.
    const auto isAccount = [](const json& account) {
        return account.is_object() && account.value("id", json()).is_string() &&
               account.value("name", json()).is_string();
    };
    const auto isBoards = [](const json& boards) {
        return boards.is_object() && std::ranges::all_of(boards, [](const json& best) {
                   return best.is_number_integer();
               });
    };
    return state.is_object() && holds("signedIn", std::mem_fn(&json::is_boolean)) &&
           holds("account", isAccount) && holds("boards", isBoards);
}

/// What the file holds. One that is damaged counts as empty and is set aside; one that cannot
/// be read counts as empty too, but stays, and is not written in this run.
json stored() {
    const std::filesystem::path file = LocalGamesService::file();
    if (!files::exists(file) || save_problems::isHeld(file)) return json::object();
    try {
        json read = parseShallowJson(files::read(file, files::kLargestSave), kDeepestObject);
        if (fits(read)) return read;
        save_problems::setAside(file, {});
    } catch (const files::TooLarge& failure) {
        save_problems::setAside(file, failure.what());
    } catch (const std::system_error& failure) {
        save_problems::cannotRead(file, failure.code());
    }
    return json::object();
}

bool store(const json& state) {
    // `dump` throws on text that is not valid UTF-8; `signIn` and `submitScoreImmediate` catch
    // that and report it as a failure.
    return save_problems::save(LocalGamesService::file(), state.dump());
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
        // The account outlives signing out, so a later sign-in finds the same id.
        if (!state.contains("account")) {
            state["account"] = {{"id", fmt::format("local-{:08x}", random::range(0, 1 << 30))},
                                {"name", localName()}};
        }
        state["signedIn"] = true;
        signed_in = store(state);
    } catch (const std::exception& failure) {
        log::warning("the local account cannot be kept: {}", failure.what());
    }
    // Called outside the `try`, so that an exception from the completion is not taken for a
    // failure to save.
    if (done) done(signed_in);
}

void LocalGamesService::signOut() {
    json state = stored();
    // The account and the scores stay in the file and can be read again after the next sign-in.
    state["signedIn"] = false;
    store(state);
}

std::optional<GamesAccount> LocalGamesService::lastSignedInAccount() const {
    const json state = stored();
    // The flag may be set in a file that has no account, so both are tested. After that the reads
    // below cannot fail, since `fits` has made sure of both strings.
    if (!state.value("signedIn", false) || !state.contains("account")) return std::nullopt;
    const json& account = state.at("account");
    return GamesAccount{account.at("id").get<std::string>(), account.at("name").get<std::string>()};
}

void LocalGamesService::submitScore(const std::string& board, long long score,
                                    const std::string& tag) {
    // With an empty completion, an error is dropped without a trace.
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
            // The brackets create missing members as null. Null is no integer, so a board's first
            // score is taken even when it is negative. After that, 300 leaves a best of 500 alone
            // and 700 replaces it.
            json& best = state["boards"][board];
            if (!best.is_number_integer() || best.get<long long>() < score) best = score;
            if (!store(state)) error = "the scores cannot be saved";
        }
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (done) done(error);
}

std::map<std::string, long long> LocalGamesService::bestScores() const {
    std::map<std::string, long long> scores;
    const json state = stored();
    // While signed out the result is empty, even if the file still holds scores.
    if (!state.value("signedIn", false) || !state.contains("boards")) return scores;
    for (const auto& [board, best] : state.at("boards").items())
        scores[board] = best.get<long long>();
    return scores;
}

std::unique_ptr<GamesService>& gamesService() {
    static std::unique_ptr<GamesService> provider = std::make_unique<LocalGamesService>();
    return provider;
}

}  // namespace velmora
