#pragma once

#include <vector>
#include "progression/debriefing/debriefing_screen_controller.h"

namespace velmora {

class StoreSampleCard;

/// What the player had before the trip was paid out; the suggestions are chosen by it.
struct PermitBalances {
    int level = 1;
    int gems = 0;
    int coins = 0;
};

/// The suggestions page: a permit within the player's reach, offered on a card that buys it.
class DebriefingStage3 : public ScreenType {
public:
    Ref<Object> upsContentArea;
    /// The card made, if any.
    std::vector<Ref<StoreSampleCard>> debriefingButton;
    /// The suggestions, as permit ids, in order.
    std::vector<int> unusedPermit;
    /// Two or more suggestions remain.
    bool newUnlocks = false;
    /// Cards withheld because the player could not pay for them.
    int k = 0;

    /// Chooses the suggestions and makes the card of the first.
    void CheckForPermitUnlocks(const PermitBalances& balances);
    /// The page is worth showing: there are suggestions, and the card was not withheld.
    bool offers() const;
    void onOpen() override;

    /// The next station to open, the next stop limit, then up to six permits of the categories
    /// in turn; all within the level and the gems.
    static std::vector<int> PermitTakenDebrefying(const PermitBalances& balances);

private:
    void PurchaseCompleted();
    void OnDestroy() override;
};

}  // namespace velmora
