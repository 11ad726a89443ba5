/*
 * Puts none in place of each saved permit state outside the range from dependent to none, keeping
 * its record.
 */
#include "progression/permits/stored_permit_data.h"

namespace velmora {

void StoredPermitData::bringIntoRange() {
    for (PermitSaveData& record : allPermitState) {
        if (record.state < PermitState::dependent || record.state > PermitState::none) {
            record.state = PermitState::none;
        }
    }
}

}  // namespace velmora
