/*
 * Holds the state of the permits and is where they are bought, priced and saved. Each state exists
 * twice, in the permit and in its saved record, and `setState` keeps the two equal.
 * `InitializeData` must run first: it collects the permits and merges the save into them. After
 * that, a change goes through `ChangeState`, which saves and tells listeners; `PurchasePermit` and
 * `PermitCheckStatus` both end there, one for a price and one for free.
 */
#include "progression/permits/permit_controller.h"

#include <algorithm>
#include <numeric>

#include "core/app/main_controller.h"
#include "core/profile/player_details.h"
#include "core/saves/counts.h"
#include "core/saves/save_text_file.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "platform/assets/component_type.h"

namespace velmora {
namespace {

/// That many of the oldest recorded trips set the price basis.
constexpr int kPricingTrips = 3;

// Collects the permit itself and then, depth first, whatever it needs that is not owned. If A
// needs B and B needs C, with none owned, the list is A, B, C; if B is owned, it is just A, as the
// search stops there. The test for permits already listed avoids duplicates and ends the recursion
// if dependencies form a circle.
void addMissing(Ref<Permit> permit, PermitController::Permits& missing) {
    if (permit->owned() || std::ranges::count(missing, permit) > 0) return;
    missing.push_back(permit);
    for (const Ref<Permit>& needed : permit->dependency) addMissing(needed, missing);
}

bool levelReached(const Permit& permit) {
    return MainController::playerdata.driverLevel >= permit.minimumDriverLevel;
}

bool costsCoins(const Permit& permit) {
    return permit.gems <= 0;
}

int priceOf(const Permit& permit) {
    if (!costsCoins(permit)) return permit.gems;
    return PermitController::BaseCreditsDataCredits(static_cast<float>(permit.baseCreditValue));
}

}  // namespace

VELMORA_COMPONENT(PermitController);

// The order counts. Saved states are applied before records are added, since a permit without a
// record is taken as new, and the revision comes last because `setState` can only update records
// that exist. The profile is saved too, as new permits may have raised its count.
void PermitController::InitializeData(bool content_version_changed) {
    permits = object().componentsInTree<Permit>();
    std::ranges::stable_sort(permits, {}, &Permit::permitId);
    SaveTextFile::LoadData(SaveGameEnum::PermitData, storedPermitData);
    applySavedStates();
    addMissingRecords();
    if (content_version_changed) reviseForNewContent();
    PermitSerialize();
    PlayerData::SerializedPlayerData();
}

void PermitController::applySavedStates() {
    for (const PermitSaveData& record : storedPermitData.allPermitState) {
        for (const Ref<Permit>& permit : permits) {
            if (permit->permitId != record.permit_id) continue;
            // A record of `none` keeps the state that the content gives, but its novelty is still
            // taken over.
            if (record.state != PermitState::none) permit->state = record.state;
            permit->novelty = record.novelty;
        }
    }
}

void PermitController::addMissingRecords() {
    std::vector<PermitSaveData>& records = storedPermitData.allPermitState;
    for (const Ref<Permit>& permit : permits) {
        if (std::ranges::count(records, permit->permitId, &PermitSaveData::permit_id) > 0) continue;
        // A permit for level 0 is given at once and counted as completed. The record added below
        // keeps it from being counted again at the next start.
        if (permit->minimumDriverLevel == 0) {
            permit->state = PermitState::purchased;
            counts::add(MainController::playerdata.permitCompleted, 1);
        }
        records.push_back({permit->permitId, permit->state, permit->novelty});
    }
}

void PermitController::reviseForNewContent() {
    for (const Ref<Permit>& permit : permits) {
        if (permit->minimumDriverLevel == 0 && !permit->owned()) {
            setState(permit->permitId, PermitState::purchased);
        }
        // Only `unlocked` is turned into `dependent`, so a purchased permit is never taken back
        // here.
        if (permit->state == PermitState::unlocked && !PermitDependency(permit)) {
            setState(permit->permitId, PermitState::dependent);
        }
    }
}

// Changes memory only; the caller has to save. An id that matches nothing is ignored.
void PermitController::setState(int permit_id, PermitState state) {
    for (const Ref<Permit>& permit : permits) {
        if (permit->permitId == permit_id) permit->state = state;
    }
    for (PermitSaveData& record : storedPermitData.allPermitState) {
        if (record.permit_id == permit_id) record.state = state;
    }
}

void PermitController::PermitSerialize() {
    // A record's state changes only with the permit's (`setState`): one that is `none` leaves the
    // permit as the content gives it, so that an update of the content still shows.
    for (PermitSaveData& record : storedPermitData.allPermitState) {
        // A record whose permit is gone from the content is left as it is and saved again.
        if (const Ref<Permit> permit = GetPermit(record.permit_id))
            record.novelty = permit->novelty;
    }
    SaveTextFile::SaveData(SaveGameEnum::PermitData, storedPermitData);
}

void PermitController::ChangeState(int permit_id, PermitState state) {
    // Set before the event, so that a listener can read which permit changed. The save also comes
    // before listeners run.
    currentPermitID = permit_id;
    setState(permit_id, state);
    PermitSerialize();
    stateChanged();
}

Ref<Permit> PermitController::GetPermit(int permit_id) const {
    const auto found = std::ranges::find(permits, permit_id, &Permit::permitId);
    return found == permits.end() ? nullptr : *found;
}

PermitCategory PermitController::GetPermitCategory(int permit_id) const {
    const Ref<Permit> permit = GetPermit(permit_id);
    // An unknown id is reported as `Camera`, so this result alone does not prove that the permit
    // exists.
    return permit ? permit->permitCategory : PermitCategory::Camera;
}

bool PermitController::owns(int permit_id) const {
    const Ref<Permit> permit = GetPermit(permit_id);
    return permit && permit->owned();
}

PermitController::Permits PermitController::getPermitsByCategory(PermitCategory category) const {
    Permits found = permits;
    std::erase_if(found, [&](Ref<Permit> permit) { return permit->permitCategory != category; });
    return found;
}

PermitController::Permits PermitController::GetAvailablePermitsByCategory(
    PermitCategory category) const {
    Permits found = getPermitsByCategory(category);
    std::erase_if(found, [](Ref<Permit> permit) {
        return !permit->owned() || !permit->getAssetsBundleAvailablility();
    });
    return found;
}

PermitController::Permits PermitController::GetNotAvailablePermitsByCategory(
    PermitCategory category) const {
    const int next_level = MainController::playerdata.driverLevel + 1;
    Permits found = getPermitsByCategory(category);
    std::erase_if(found, [&](Ref<Permit> permit) {
        // Looks one level ahead: at driver level 4, permits for level 5 are listed and those for
        // level 6 are not.
        return permit->owned() || permit->minimumDriverLevel > next_level;
    });
    return found;
}

void PermitController::DebrefyingPermitBuydata() const {
    std::vector<CareerPermitData>& lists = Game::gameData->NotPurchasedPermit;
    lists.clear();
    for (const PermitCategory category : enumerators<PermitCategory>()) {
        // A category with nothing to offer still adds an empty list, so the position of a list
        // follows the order of the categories.
        lists.push_back({GetNotAvailablePermitsByCategory(category)});
    }
}

// The list includes the permit itself unless it is owned, in which case it is empty.
PermitController::Permits PermitController::CheckDependency(Ref<Permit> permit) {
    Permits missing;
    addMissing(permit, missing);
    return missing;
}

bool PermitController::PermitDependency(Ref<Permit> permit) {
    // One entry is the permit itself, so only a second one means that something it needs is
    // missing.
    return CheckDependency(permit).size() <= 1;
}

// Gives away permits without a gem price once level and dependencies allow it. The single pass
// runs in order of id: a permit that needs one with a higher id, granted in this same pass, has to
// wait for the next call.
void PermitController::PermitCheckStatus() {
    for (const Ref<Permit>& permit : permits) {
        if (permit->gems == 0 && !permit->owned() && levelReached(*permit) &&
            PermitDependency(permit)) {
            ChangeState(permit->permitId, PermitState::purchased);
        }
    }
}

int PermitController::BaseCreditsDataCredits(float factor) {
    const std::vector<float>& history = MainController::playerdata.creditsData;
    float basis = PlayerDetails::baseCreditValue;
    // Until the history holds `kRecordedTrips` entries, the fixed base value alone sets the price.
    // That limit must not be below `kPricingTrips`, or the range read here would pass the end.
    if (history.size() >= PlayerDetails::kRecordedTrips) {
        basis = std::accumulate(history.begin(), history.begin() + kPricingTrips, basis) /
                kPricingTrips;
    }
    // The fraction is dropped, not rounded: a basis of 33.5 and a factor of 3 give 100, not 101.
    return static_cast<int>(basis * factor);
}

// Compares the price with the balance in the permit's own currency; level and ownership are left
// to the caller.
bool PermitController::PurchasePossibility(Ref<Permit> permit) {
    const PlayerData& profile = MainController::playerdata;
    return (costsCoins(*permit) ? profile.availableCredits : profile.availableGems) >=
           priceOf(*permit);
}

void PermitController::PurchasePermit(Ref<Permit> permit) {
    // Returning for an owned permit means that a second press cannot charge twice.
    if (permit->owned() || !PurchasePossibility(permit) || !levelReached(*permit)) return;
    MainController::playerDetails->CreditCountChanged(-priceOf(*permit), costsCoins(*permit));
    // The state has to change before `purchaseCompleted` fires, because
    // `PermitAccessControl::PurchaseCompleted` does nothing unless its permit is already owned.
    ChangeState(permit->permitId, PermitState::purchased);
    MainController::AnalyticsMultiScreen("Permit", permit->name(), "Gems");
    purchaseCompleted();
    PlayerHistory::PermitCompleted();
}

}  // namespace velmora
