#pragma once

#include <vector>

#include "platform/base/fields.h"

namespace velmora {

/// Whether the older version's player owned a content package.
struct infoState {
    static constexpr std::string_view kSavedName = "infoState";
    static constexpr int kOwned = 1;

    int id = 0;
    int State = 0;
    VELMORA_FIELDS(infoState, id, State);
};

/// What is carried over of the career record that an older version kept in the preferences. It is
/// only ever read, so the members that nothing carries over are left out.
struct SavedData {
    static constexpr std::string_view kSavedName = "SavedData";

    std::vector<infoState> assetsState;
    float available_Credit = 0;
    int driverLevel = 0;
    VELMORA_FIELDS(SavedData, assetsState, available_Credit, driverLevel);

    /// Carries coins, gems, driver level and owned content over into the profile and the permits,
    /// once for an installation. A damaged record is reported and not tried again.
    static void migrateOnce();
    /// The migration itself. Throws when the record is damaged.
    static void SaveDataDeSerialize();
};

}  // namespace velmora
