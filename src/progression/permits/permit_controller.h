#pragma once

#include "platform/base/event.h"
#include "progression/permits/permit.h"
#include "progression/permits/stored_permit_data.h"

namespace velmora {

/// Owns the permits, the rules by which they become the player's, and their saved states. One
/// lives from the first visit to the menu on, as `MainController::permitController`.
class PermitController : public Component {
public:
    using Permits = std::vector<Ref<Permit>>;

    /// The permit that was last selected in the shop or changed.
    static inline int currentPermitID = 0;

    /// In ascending id.
    Permits permits;
    /// After a purchase with gems or coins.
    Event<> purchaseCompleted;
    /// After any change of a permit's state, such as an advert's reward.
    Event<> stateChanged;

    /// Registers the permits below this object, applies their saved states and hands a new player
    /// the starter set. Everything else may be used once this returns.
    void InitializeData(bool content_version_changed);
    /// Saves the states as they were last changed, and every permit's novelty.
    void PermitSerialize();
    /// Of every permit and saved record with that id. Also saves. An id that no permit has
    /// changes nothing.
    void ChangeState(int permit_id, PermitState state);

    /// Absent when no permit has that id.
    Ref<Permit> GetPermit(int permit_id) const;
    /// `Camera` when no permit has that id.
    PermitCategory GetPermitCategory(int permit_id) const;
    bool owns(int permit_id) const;
    Permits getPermitsByCategory(PermitCategory category) const;
    /// Those that are owned and whose content is on the device.
    Permits GetAvailablePermitsByCategory(PermitCategory category) const;
    /// Those that are not owned and at most one driver level away.
    Permits GetNotAvailablePermitsByCategory(PermitCategory category) const;
    /// Fills the trip record's `NotPurchasedPermit` with those of each category.
    void DebrefyingPermitBuydata() const;

    /// `permit` and all that it waits for, depth first, leaving out what is owned.
    static Permits CheckDependency(Ref<Permit> permit);
    /// Whether `permit` waits for no other.
    static bool PermitDependency(Ref<Permit> permit);
    /// Hands over the permits without a gem price that the driver level has reached.
    void PermitCheckStatus();

    /// The price in coins for a permit's `baseCreditValue`.
    static int BaseCreditsDataCredits(float factor);
    /// Whether the player can pay for it, whatever the driver level.
    static bool PurchasePossibility(Ref<Permit> permit);
    /// Does nothing for a permit that is owned, too dear or above the driver level.
    void PurchasePermit(Ref<Permit> permit);

    /// Shows the permit shop with that permit selected. Only in the menu scene.
    static void OpenPermitController(PermitCategory category, int permit_id);

private:
    void applySavedStates();
    void addMissingRecords();
    void reviseForNewContent();
    /// Without saving.
    void setState(int permit_id, PermitState state);

    StoredPermitData storedPermitData;
};

}  // namespace velmora
