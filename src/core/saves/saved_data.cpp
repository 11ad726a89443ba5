/*
 * Turns an old career record, held as text in the preferences, into today's profile and permits.
 * `migrateOnce` guards the run with a flag in the preferences and catches what decoding throws.
 * `SaveDataDeSerialize` merges the profile first, then grants the permits of owned packages, and
 * saves the player data last. The player data, player details, catalogue and permit controller of
 * `MainController` must be in place before either is called.
 */
#include "core/saves/saved_data.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/profile/player_details.h"
#include "core/saves/serialization_tarnwick.h"
#include "platform/storage/preferences.h"
#include "progression/permits/permit_controller.h"
#include "services/feature_manager.h"

namespace velmora {
namespace {

constexpr auto kRecordKey = "CareerDetails";
constexpr auto kMigratedKey = "oldPlayers";
constexpr float kOldCreditsPerCoin = 30;
constexpr float kOldCreditsPerGem = 2000;
// Keeps the converted amounts within an int: 1e10 / 30 is about 333 million coins, while an int
// ends near 2.1 billion.
constexpr float kMostOldCredits = 1e10f;

/// Only an amount above what a new player is given counts.
void raiseBalance(int& balance, float converted, int starting_balance) {
    const int amount = roundToInt(converted);
    if (amount > starting_balance) balance = std::max(balance, amount);
}

void carryOverProfile(const SavedData& old, PlayerData& profile) {
    const PlayerData fresh;
    // The same credits count towards both balances: 60,000 give 2,000 coins and 30 gems. Zero,
    // negative and NaN amounts fail the test and change neither.
    if (const float credits = std::min(old.available_Credit, kMostOldCredits); credits > 0) {
        raiseBalance(profile.availableCredits, credits / kOldCreditsPerCoin,
                     fresh.availableCredits);
        raiseBalance(profile.availableGems, credits / kOldCreditsPerGem, fresh.availableGems);
    }
    const bool has_progress = profile.driverLevel > fresh.driverLevel || profile.playerXp > 0;
    profile.driverLevel =
        has_progress ? std::min(profile.driverLevel, old.driverLevel) : old.driverLevel;
    profile.bringIntoRange();
}

void grantPermit(int permit_id) {
    PermitController& permits = *MainController::permitController;
    // Id 0 stands for no permit, and an id that the controller does not know is passed over.
    if (permit_id != 0 && permits.GetPermit(permit_id)) {
        permits.ChangeState(permit_id, PermitState::purchased);
    }
}

void grantPackage(int package_id) {
    const AllAssetManager& catalogue = *MainController::allAssetManager;
    const Ref<AssetBundleClass> package = catalogue.GetAssetFromID(package_id);
    if (!package) return;
    grantPermit(package->PermitId);
    for (const Ref<CityClass>& station : catalogue.GetCityClassesFromAssetId(package_id)) {
        grantPermit(station->permitId);
    }
}

}  // namespace

void SavedData::migrateOnce() {
    if (preferences::getInt(kMigratedKey) != 0) return;
    try {
        SaveDataDeSerialize();
    } catch (const std::exception& failure) {
        FeatureManager::SendEmail(std::string("Line 53 SaveOldData") + failure.what());
    }
    // Reached after a caught failure and when there was no record as well, so later calls return
    // at the check above.
    preferences::setInt(kMigratedKey, 1);
}

void SavedData::SaveDataDeSerialize() {
    if (!preferences::has(kRecordKey)) return;
    if (const std::string text = preferences::getString(kRecordKey); !text.empty()) {
        // Decoding comes before any change, so a damaged record throws while the profile is still
        // untouched.
        const auto old = SerializationTarnwick::DeSerialize<SavedData>(text);
        carryOverProfile(old, MainController::playerdata);
        MainController::playerDetails->profileChanged();
        for (const infoState& package : old.assetsState) {
            if (package.State == infoState::kOwned) grantPackage(package.id);
        }
    }
    PlayerData::SerializedPlayerData();
}

}  // namespace velmora
