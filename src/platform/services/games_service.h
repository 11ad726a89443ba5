#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

/// The player's account with a games service.
struct GamesAccount {
    std::string id;
    std::string name;
};

/// A games service: the player's account and leaderboards. Completions run on the main thread.
class GamesService {
public:
    virtual ~GamesService() = default;

    /// 0 when the service can be used.
    virtual int availability() const = 0;
    /// Whether it is out of reach without the internet.
    virtual bool needsInternet() const { return true; }
    virtual void makeAvailable(std::function<void(bool made)> done) = 0;

    virtual void signIn(std::function<void(bool signed_in)> done) = 0;
    virtual void signOut() = 0;
    virtual std::optional<GamesAccount> lastSignedInAccount() const = 0;

    virtual void submitScore(const std::string& board, long long score, const std::string& tag) = 0;
    /// The completion has an error's text, or none.
    virtual void submitScoreImmediate(
        const std::string& board, long long score, const std::string& tag,
        std::function<void(std::optional<std::string> error)> done) = 0;
    /// The signed-in player's best score on each board that has one.
    virtual std::map<std::string, long long> bestScores() const = 0;
};

/// The provider of this run: `LocalGamesService` until another is put in its place.
std::unique_ptr<GamesService>& gamesService();

}  // namespace velmora
