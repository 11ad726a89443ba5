/*
 * Picks permits to suggest and offers the first of them on a card. The helpers narrow the
 * registry's permits by level, ownership and dependencies; the picker puts a station and a stop
 * limit first, fills up from the categories in turn, and checks level and gems at the end. The
 * card is then priced against the balances passed in, and a purchase made from it comes back
 * through the controller's event to refresh the card and the header.
 */
#include "progression/debriefing/debriefing_stage3.h"

#include <algorithm>
#include <optional>

#include "core/app/main_controller.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/permits/in_trip/store_sample_card.h"
#include "progression/permits/permit_controller.h"

namespace velmora {
namespace {

using Permits = std::vector<Ref<Permit>>;

constexpr std::size_t kMostSuggestions = 6;
constexpr float kCardWidth = 560;

const PermitController& registry() {
    return *MainController::permitController;
}

/// Not owned, and at most one level above `level`.
Permits withinNextLevel(PermitCategory category, int level) {
    // The filtering works on this local list, so the registry keeps all its permits. At level 4 it
    // leaves unowned permits that need level 5 or less.
    Permits found = registry().getPermitsByCategory(category);
    std::erase_if(found, [&](const Ref<Permit>& permit) {
        return permit->owned() || permit->minimumDriverLevel > level + 1;
    });
    return found;
}

bool freeOfDependencies(const Permit& permit) {
    // A permit without dependencies passes, as the test holds for an empty list.
    return std::ranges::all_of(permit.dependency, &Permit::owned);
}

int cityOf(const Permit& permit) {
    const auto* location = dynamic_cast<const LocationPermit*>(&permit);
    // Zero stands both for a permit that is no location and for a location without a city, so
    // callers take a positive result as the sign of a station.
    return location ? location->cityId : 0;
}

const DrivingPermit* stopLimitOf(const Permit& permit) {
    const auto* driving = dynamic_cast<const DrivingPermit*>(&permit);
    return driving && driving->type == DrivingPermitType::StopLimit ? driving : nullptr;
}

/// The first station that the player may take next without owning anything more first.
std::optional<int> nextStation(int level) {
    for (const Ref<Permit>& location : withinNextLevel(PermitCategory::Location, level)) {
        if (cityOf(*location) > 0 && freeOfDependencies(*location)) return location->permitId;
    }
    return std::nullopt;
}

/// The stop limit of this very level, once the player owns more stations than its
/// `previousRange`.
std::optional<int> nextStopLimit(int level) {
    // Locations without a city are left out of the count. The comparison below is strict: with a
    // `previousRange` of 3, the player needs four stations.
    const auto owned_stations = std::ranges::count_if(
        registry().getPermitsByCategory(PermitCategory::Location),
        [](const Ref<Permit>& location) { return cityOf(*location) > 0 && location->owned(); });
    for (const Ref<Permit>& driving : withinNextLevel(PermitCategory::Driving, level)) {
        const DrivingPermit* limit = stopLimitOf(*driving);
        if (limit && freeOfDependencies(*limit) &&
            static_cast<float>(owned_stations) > limit->previousRange &&
            limit->minimumDriverLevel == level) {
            return driving->permitId;
        }
    }
    return std::nullopt;
}

/// By category, the other permits worth suggesting: no station or stop limit, nothing chosen
/// already, and one of the next level only when the gems can buy it.
std::vector<Permits> otherCandidates(const PermitBalances& balances,
                                     const std::vector<int>& chosen) {
    std::vector<Permits> lists;
    // Each category gets its list even if it ends up empty, which keeps the turns in category
    // order.
    for (const PermitCategory category : enumerators<PermitCategory>()) {
        Permits& list = lists.emplace_back(withinNextLevel(category, balances.level));
        std::erase_if(list, [&](const Ref<Permit>& permit) {
            const bool beyond_level = permit->minimumDriverLevel > balances.level;
            return std::ranges::count(chosen, permit->permitId) > 0 || stopLimitOf(*permit) ||
                   cityOf(*permit) >= 1 ||
                   (beyond_level && (permit->gems == 0 || permit->gems > balances.gems));
        });
    }
    return lists;
}

/// Takes one permit from each category in turn until `wanted` are chosen.
void takeInTurn(std::vector<Permits>& lists, std::size_t wanted, std::vector<int>& chosen) {
    // The lists must hold enough permits to reach `wanted`, or this would never end. Categories
    // that run out are passed over: with A1 and A2 in one list and B1 in another, the order is A1,
    // B1, A2.
    while (chosen.size() < wanted) {
        for (Permits& list : lists) {
            if (list.empty()) continue;
            chosen.push_back(list.front()->permitId);
            list.erase(list.begin());
            // The outer test runs only between rounds, so the count has to be checked within a
            // round too.
            if (chosen.size() == wanted) break;
        }
    }
}

}  // namespace

std::vector<int> DebriefingStage3::PermitTakenDebrefying(const PermitBalances& balances) {
    std::vector<int> chosen;
    if (const std::optional<int> station = nextStation(balances.level)) chosen.push_back(*station);
    if (const std::optional<int> limit = nextStopLimit(balances.level)) chosen.push_back(*limit);

    std::vector<Permits> lists = otherCandidates(balances, chosen);
    std::size_t left = 0;
    for (const Permits& list : lists) left += list.size();
    // This is a total that includes the permits already chosen: with two chosen and ten left, it
    // is six, so four more are taken. It never exceeds what is left, so the picking can finish.
    // The comparison comes first because the subtraction is unsigned and would wrap round with one
    // left and two chosen.
    const std::size_t wanted =
        left > chosen.size() ? std::min(kMostSuggestions, left - chosen.size()) : 0;
    takeInTurn(lists, wanted, chosen);

    // Checked after the picking, so a permit dropped here is not replaced by another.
    std::erase_if(chosen, [&](int id) {
        const Ref<Permit> permit = registry().GetPermit(id);
        return permit->gems > balances.gems || permit->minimumDriverLevel > balances.level;
    });
    return chosen;
}

void DebriefingStage3::CheckForPermitUnlocks(const PermitBalances& balances) {
    // Cards of an earlier call go first, so that calling again does not pile them up.
    for (const Ref<StoreSampleCard>& card : debriefingButton) destroy(Ref<Object>(card->object()));
    debriefingButton.clear();
    unusedPermit = PermitTakenDebrefying(balances);
    newUnlocks = unusedPermit.size() >= 2;
    if (unusedPermit.empty()) return;

    const Ref<Permit> permit = MainController::permitController->GetPermit(unusedPermit.front());
    StoreSampleCard& card = buildStoreSampleCard(*upsContentArea, permit->name(), kCardWidth);
    card.show(permit);
    // The handler keeps its own copy of the handle, as the local one is gone by the time of the
    // click.
    card.button->onClick.add(
        this, [permit] { MainController::permitController->PurchasePermit(permit); });
    debriefingButton.push_back(card);

    // A permit without a gem price costs coins. The choice of suggestions looked at gems and level
    // only, so this is where the coins are first compared with the price.
    const bool in_gems = permit->gems != 0;
    const int price =
        in_gems
            ? permit->gems
            : PermitController::BaseCreditsDataCredits(static_cast<float>(permit->baseCreditValue));
    card.price->text = std::to_string(price);
    card.currency->sprite = in_gems ? "diamond" : "toll";
    const bool affordable = (in_gems ? balances.gems : balances.coins) >= price &&
                            balances.level >= permit->minimumDriverLevel;
    card.currency->object().setActive(affordable);
    card.object().setActive(affordable);
    if (!affordable) ++k;
}

bool DebriefingStage3::offers() const {
    return newUnlocks && static_cast<int>(debriefingButton.size()) != k;
}

void DebriefingStage3::onOpen() {
    MainController::permitController->purchaseCompleted.add(this,
                                                            &DebriefingStage3::PurchaseCompleted);
}

// Without this, a later purchase would call into a destroyed page. The test covers a controller
// that has gone before the page.
void DebriefingStage3::OnDestroy() {
    if (MainController::permitController)
        MainController::permitController->purchaseCompleted.remove(this);
}

void DebriefingStage3::PurchaseCompleted() {
    if (!DebriefController::dbControl) return;
    // The event does not say which permit was bought, so each card asks its own.
    for (const Ref<StoreSampleCard>& card : debriefingButton) {
        if (card->p->owned()) card->claim->setActive(false);
    }
    DebriefController::dbControl->showProfile(MainController::playerdata.driverLevel,
                                              MainController::playerdata.availableGems);
}

}  // namespace velmora
