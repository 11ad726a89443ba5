/*
 * Shows the permits in `offered` as cards inside the pause menu and passes a press on one to the
 * `PermitController`. `layOut` builds the empty panel once; `Init` then fills it anew for each
 * offer, so `offered` has to be set before. Whether a purchase may go ahead is kept in the hub's
 * `PermitAccessControl`, which also calls `refresh` after a purchase, so that balances and claims
 * follow the new state.
 */
#include "progression/permits/in_trip/collective_permit_inside.h"

#include "core/app/main_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "presentation/pause/pause_menu_manager.h"
#include "progression/permits/in_trip/permit_access_control.h"
#include "progression/permits/in_trip/store_sample_card.h"
#include "progression/permits/permit_controller.h"
#include "theme/theme.h"

namespace velmora {
namespace {

// The pause menu's buttons move aside while the panel is open, so that the two stand side by side
// in the middle, narrow enough for a 4:3 window.
constexpr float kPauseMenuWidth = 620;
constexpr float kPanelWidth = 640;
constexpr float kPanelHeight = 640;
// Each part moves by half of the other's width plus half the margin, which centres the pair. With
// a margin m, the menu spans -630 - m/2 to -10 - m/2 and the panel -10 + m/2 to 630 + m/2, leaving
// a gap of exactly m.
constexpr Vec3 kButtonsAside{-(kPanelWidth + theme::kMargin) / 2, 0, 0};
constexpr Vec3 kPanelAside{(kPauseMenuWidth + theme::kMargin) / 2, 0, 0};
constexpr float kCardWidth = 300;

// Returns just the number's node, the one part that `refresh` rewrites.
theme::Node balance(theme::Node line, std::string name, Sprite symbol, Color color,
                    std::string key) {
    using namespace theme;
    const Node entry = row(line, std::move(name), 8);
    icon(entry, std::move(symbol), 32).color(color);
    label(entry, std::move(key), Role::Caption);
    return text(entry, "Value", Role::Strong);
}

}  // namespace

void CollectivePermitInside::layOut(theme::Node screen) {
    using namespace theme;
    const Node sheet = card(screen, "PermitPanel").size(kPanelWidth, kPanelHeight).centred();
    sheet.asColumn(kGap).padding(32).object().setLocalPosition(kPanelAside);
    container = sheet.hidden();
    label(sheet, "ZRL_UnlockNow", Role::Title);
    const Node balances = row(sheet, "Balances", 36).height(48);
    gems = balance(balances, "Gems", "diamond", kGemBlue, "GEMS");
    credits = balance(balances, "Coins", "toll", kAmber, "COINS");
    level = balance(balances, "Level", "military_tech", kNavy, "LEVEL");
    parent = row(sheet, "Cards").flex();
}

void CollectivePermitInside::Init() {
    PermitAccessControl& access = *Game::hub().permitAccesssControl;
    Game::hub().pauseMenuManager->ButtonContainer->setLocalPosition(kButtonsAside);
    container->setActive(true);
    // Old cards go from the panel and from the list together, or `refresh` would still reach for
    // cards of the last offer.
    theme::clear(*parent);
    cardsList.clear();

    const PlayerData& profile = MainController::playerdata;
    for (std::size_t k = 0; k < offered.size(); ++k) {
        const Ref<Permit> permit = offered[k];
        StoreSampleCard& card = buildStoreSampleCard(*parent, permit->name(), kCardWidth);
        // The press carries a position in `offered`, not a permit, so that list must stay as it is
        // while these cards are shown.
        card.button->onClick.add(this, [this, k] { Purchase(k); });
        // `show` blanks the price and hides the currency, so it has to come before the price is
        // filled in below.
        card.show(permit);
        cardsList.push_back(card);

        access.isAvailable = false;
        const bool reached = profile.driverLevel >= permit->minimumDriverLevel;
        const int coins =
            PermitController::BaseCreditsDataCredits(static_cast<float>(permit->baseCreditValue));
        // A permit is priced in one currency only: in gems if it has a gem price, else in coins.
        // If the level or the balance falls short, neither branch runs and the card keeps its
        // blank price.
        if (permit->gems <= 0 && reached && profile.availableCredits >= coins) {
            access.isAvailable = true;
            card.price->text = std::to_string(coins);
            card.currency->sprite = "toll";
        } else if (permit->gems > 0 && reached && profile.availableGems >= permit->gems) {
            access.isAvailable = true;
            card.price->text = std::to_string(permit->gems);
            card.currency->sprite = "diamond";
        }
        card.currency->object().setActive(access.isAvailable);
    }
    refresh();
}

void CollectivePermitInside::Purchase(std::size_t k) {
    if (!Game::hub().permitAccesssControl->isAvailable) return;
    // `PurchasePermit` tests ownership, balance and level once more, against the profile at the
    // time of the press.
    MainController::permitController->PurchasePermit(offered.at(k));
}

void CollectivePermitInside::refresh() {
    const PlayerData& profile = MainController::playerdata;
    gems->text = std::to_string(profile.availableGems);
    credits->text = std::to_string(profile.availableCredits);
    level->text = std::to_string(profile.driverLevel);
    for (const Ref<StoreSampleCard>& card : cardsList) card->claim->setActive(!card->p->owned());
}

}  // namespace velmora
