#pragma once

#include <vector>

#include "platform/base/fields.h"
#include "progression/permits/permit_types.h"

namespace velmora {

constexpr std::string_view savedName(PermitState) {
    return "PermitState";
}

/// What is saved of one permit.
struct PermitSaveData {
    static constexpr std::string_view kSavedName = "PermitSaveData";

    int permit_id = 0;
    PermitState state = PermitState::none;
    int novelty = 0;
    VELMORA_FIELDS(PermitSaveData, permit_id, state, novelty);
};

/// The saved permit states, held by the `PermitController`. Records of permits that no longer
/// exist are kept and written back.
struct StoredPermitData {
    static constexpr std::string_view kSavedName = "StoredPermitData";

    std::vector<PermitSaveData> allPermitState;
    VELMORA_FIELDS(StoredPermitData, allPermitState);

    void bringIntoRange();
};

}  // namespace velmora
