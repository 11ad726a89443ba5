/*
 * Turns a chosen category into a sorted grid of squares, and a chosen square into the permit that
 * the detail panel shows. A category is stored and its grid built, then a square is selected,
 * which sets `currentPermit` and only then has the panel read it. The category and a grid index
 * for each category live in the preferences, so a later visit opens where the last one stopped.
 * While a download runs, neither category nor selection changes and Back does not leave.
 */
#include "progression/permits/shop/permit_screen_controller.h"

#include <algorithm>

#include "core/app/main_controller.h"
#include "core/packages/asset_installer.h"
#include "menus/career/career_screen_controller.h"
#include "menus/frame/ui_manager.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/permits/permit_controller.h"
#include "progression/permits/shop/permit_shop_layout.h"
#include "progression/permits/shop/permit_square_controller.h"
#include "theme/theme.h"

namespace velmora {
namespace {

constexpr auto kCategoryKey = "lastClickedPermitCategory";
constexpr int kShopColumns = 4;
constexpr int kCareerShopColumns = 3;

// Each category has its own key: `Loco`, the third in the enumeration, is 2 and gives
// "lastClickedPermit2". Reordering the categories would therefore mix up the stored selections.
std::string indexKey(PermitCategory category) {
    return "lastClickedPermit" + std::to_string(static_cast<int>(category));
}

bool downloading() {
    return MainController::assetInstaller->downloadstate == AssetDownloadState::Downloading;
}

bool needsDownload(const Permit& permit) {
    return !permit.assetBundleId.empty() && !permit.getAssetsBundleAvailablility();
}

/// By ascending driver level: every pair of positions is exchanged when the first holds the
/// lower level, so that equal levels keep the order that this exchange leaves.
void orderByLevel(std::vector<Ref<Permit>>& permits) {
    // The first pass brings the highest level to the front, and each later one inserts its
    // position into the sorted part before it: levels 1, 3, 2 become 3, 1, 2, then 1, 3, 2, then
    // 1, 2, 3.
    for (std::size_t i = 0; i < permits.size(); ++i) {
        for (std::size_t j = 0; j < permits.size(); ++j) {
            if (permits[i]->minimumDriverLevel < permits[j]->minimumDriverLevel) {
                std::swap(permits[i], permits[j]);
            }
        }
    }
}

/// Whether one of the permits that it waits for waits for another in turn.
bool isStateCheck(const Permit& permit) {
    return std::ranges::any_of(permit.dependency, [](const Ref<Permit>& needed) {
        return needed->state == PermitState::dependent;
    });
}

/// Whether the player could take it now, as far as level and gems go.
bool withinReach(const Permit& permit) {
    const PlayerData& profile = MainController::playerdata;
    return profile.driverLevel >= permit.minimumDriverLevel && profile.availableGems >= permit.gems;
}

void markSquare(PermitButtonData& square) {
    const Permit& permit = *square.permit;
    const int next_level = MainController::playerdata.driverLevel + 1;
    bool test_reach = permit.state == PermitState::unlocked;
    // With a driver level of 4, a permit of level 6 gets the lock here, while an unlocked one of
    // level 5 keeps the mark it has, at first the lock from buildPermitSquare.
    if (next_level < permit.minimumDriverLevel || permit.state == PermitState::dependent) {
        showMark(*square.status, PermitMark::locked);
        test_reach = !isStateCheck(permit);
    }
    if (permit.owned()) {
        showMark(*square.status,
                 needsDownload(permit) ? PermitMark::toDownload : PermitMark::owned);
    } else if (test_reach && withinReach(permit)) {
        showMark(*square.status, PermitMark::available);
    }
}

}  // namespace

// Sorting comes first because `copy_if` keeps the order it finds, so each group comes out by
// level. A permit that is not owned and whose state is `none` joins no group and gets no square.
std::vector<Ref<Permit>> shopOrder(std::vector<Ref<Permit>> permits) {
    orderByLevel(permits);
    const auto group = [&](auto belongs) {
        std::vector<Ref<Permit>> found;
        std::ranges::copy_if(permits, std::back_inserter(found),
                             [&](const Ref<Permit>& permit) { return belongs(*permit); });
        return found;
    };
    std::vector<Ref<Permit>> order;
    for (const auto& part :
         {group([](const Permit& p) { return p.owned() && needsDownload(p); }),
          group([](const Permit& p) { return p.state == PermitState::unlocked; }),
          group([](const Permit& p) { return p.state == PermitState::dependent; }),
          group([](const Permit& p) { return p.owned() && !needsDownload(p); })}) {
        order.insert(order.end(), part.begin(), part.end());
    }
    return order;
}

// A tab's position is taken as its category's number, so the array must follow the order of
// `PermitCategory`, as addTabs fills it.
void PermitScreenController::Awake() {
    for (std::size_t tab = 0; tab < permitCategories.size(); ++tab) {
        permitCategories[tab]->onClick.add(
            this, [this, tab] { ChangePermitCategory(static_cast<PermitCategory>(tab)); });
    }
    for (int i = 0; i < static_cast<int>(careerCategoryButtons.size()); ++i) {
        careerCategoryButtons[static_cast<std::size_t>(i)]->onClick.add(
            this, [this, i] { ButtonClicked(i); });
    }
}

void PermitScreenController::onOpen() {
    ispermit = true;
    menuFrame().showBars("ZRL_PermitShop");

    const bool from_career =
        previousScreenValue != kFromMainMenu && previousScreenValue != kFromDriveSetUp;
    whiteBG->setActive(!from_career);
    yellowBG->setActive(from_career);
    careerPanel->setActive(from_career);
    contentArea->component<Widget>()->columns = from_career ? kCareerShopColumns : kShopColumns;
    // The third career tab stands for the shop itself, which is why ButtonClicked does not leave
    // for 2.
    if (from_career) theme::selectOnly(careerCategoryButtons, 2);

    const int stored = preferences::getInt(kCategoryKey);
    // A stored number outside 0 to 5, the six tabs, opens `Feature` instead of being cast to a
    // category that does not exist.
    ChangePermitCategory(stored >= 0 && stored < static_cast<int>(permitCategories.size())
                             ? static_cast<PermitCategory>(stored)
                             : PermitCategory::Feature);
}

void PermitScreenController::onBackButtonPressed() {
    WhereAmIComingFrom();
}

void PermitScreenController::WhereAmIComingFrom() {
    ispermit = false;
    if (downloading()) return;
    switch (previousScreenValue) {
        case kFromMainMenu: return menuFrame().ShowScreen(ScreenNames::mainmenu);
        case kFromCareer:
        case kFromScenario: return menuFrame().ShowScreen(ScreenNames::career);
        case kFromDriveSetUp: return menuFrame().ShowScreen(ScreenNames::drive);
        default: return;
    }
}

void PermitScreenController::ButtonClicked(int i) {
    ispermit = true;
    theme::selectOnly(careerCategoryButtons, i);
    if (i == 1) CareerScreenController::fromPermit = true;
    if (i != 2) menuFrame().ShowScreen(ScreenNames::career);
}

void PermitScreenController::ChangePermitCategory(PermitCategory category) {
    if (downloading()) return;
    currentCategory = category;
    preferences::setInt(kCategoryKey, static_cast<int>(category));
    refreshCategoryButtonColor();
    // The grid must be rebuilt before the selection, since the stored index counts squares of the
    // new category.
    arrangePermits();
    PermitButtonClicked(storedIndex());
}

// Squares are placed by the states at this moment. A later purchase changes their marks but not
// their positions until the category is arranged again, so an index stays good in between.
void PermitScreenController::arrangePermits() {
    theme::clear(*contentArea);
    permitButtons.clear();
    const std::vector<Ref<Permit>> order =
        shopOrder(MainController::permitController->getPermitsByCategory(currentCategory));
    for (int index = 0; const Ref<Permit>& permit : order) {
        PermitButtonData& square = buildPermitSquare(*contentArea, *permit);
        square.button->onClick.add(this, [this, index] { PermitButtonClicked(index); });
        permitButtons.push_back(square);
        ++index;
    }
    PermitStatus();
}

int PermitScreenController::storedIndex() const {
    return preferences::getInt(indexKey(currentCategory));
}

void PermitScreenController::PermitButtonClicked(int index) {
    if (downloading()) return;
    // A stored index that the grid no longer reaches selects nothing, and the panel stays empty.
    const bool on_the_grid = index >= 0 && index < static_cast<int>(permitButtons.size());
    currentPermit =
        on_the_grid ? permitButtons[static_cast<std::size_t>(index)]->permit : Ref<Permit>();
    // An index off the grid is not stored, so it does not replace the one in the preferences.
    if (on_the_grid) {
        PermitController::currentPermitID = currentPermit->permitId;
        preferences::setInt(indexKey(currentCategory), index);
    }

    refreshButtonColor(index);
    psController->RefreshPermitSquare();
    psController->arrangeDependencyPermits();
    // RefreshPermitSquare sets the marks too, but returns before that when no permit is selected.
    PermitStatus();
}

// Selects twice: the category first brings back its stored square, then the square of the wanted
// permit replaces it. With an id that the grid lacks, the stored selection stands.
void PermitScreenController::Redirect(PermitCategory category, int permit_id) {
    ChangePermitCategory(category);
    const auto found = std::ranges::find_if(
        permitButtons,
        [&](const Ref<PermitButtonData>& square) { return square->permit->permitId == permit_id; });
    if (found != permitButtons.end()) {
        PermitButtonClicked(static_cast<int>(found - permitButtons.begin()));
    }
}

void PermitScreenController::PermitStatus() {
    for (const Ref<PermitButtonData>& square : permitButtons) markSquare(*square);
}

void PermitScreenController::refreshCategoryButtonColor() {
    std::vector<Ref<Button>> tabs(permitCategories.begin(), permitCategories.end());
    theme::selectOnly(tabs, static_cast<int>(currentCategory));
}

// An index that matches no square leaves every square unselected.
void PermitScreenController::refreshButtonColor(int index) {
    for (int i = 0; const Ref<PermitButtonData>& square : permitButtons) {
        theme::setSelected(*square->button, i++ == index);
    }
}

}  // namespace velmora
