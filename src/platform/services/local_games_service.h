#pragma once

#include <filesystem>

#include "platform/services/games_service.h"

namespace velmora {

/// A games service on this machine alone: one local account and the best scores of the boards,
/// kept in the user's data folder. Nothing leaves the machine, and nothing claims to be online.
class LocalGamesService : public GamesService {
public:
    static std::filesystem::path file();

    int availability() const override { return 0; }
    bool needsInternet() const override { return false; }
    void makeAvailable(std::function<void(bool made)> done) override;

    /// Makes the local account at the first sign-in.
    void signIn(std::function<void(bool signed_in)> done) override;
    void signOut() override;
    std::optional<GamesAccount> lastSignedInAccount() const override;

    /// A board keeps the highest score that it was given.
    void submitScore(const std::string& board, long long score, const std::string& tag) override;
    void submitScoreImmediate(const std::string& board, long long score, const std::string& tag,
                              std::function<void(std::optional<std::string> error)> done) override;
    std::map<std::string, long long> bestScores() const override;
};

}  // namespace velmora
