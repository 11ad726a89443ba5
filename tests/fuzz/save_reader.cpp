#include "core/saves/driver_data.h"
#include "core/saves/options_data.h"
#include "core/saves/player_data.h"
#include "core/saves/saved_data.h"
#include "core/saves/serialization_tarnwick.h"
#include "fuzz/readers.h"
#include "progression/permits/stored_permit_data.h"

namespace velmora::fuzz {
namespace {

/// A record that was read must survive being saved and read again.
template <class T>
void roundTrip(std::string_view bytes) {
    T record;
    try {
        record = nrbf::decode<T>(bytes);
    } catch (const nrbf::FormatError&) {
        return;
    }
    if constexpr (requires { record.bringIntoRange(); }) record.bringIntoRange();
    const std::string saved = nrbf::encode(record);
    if (nrbf::encode(nrbf::decode<T>(saved)) != saved) {
        throw std::logic_error("a record reads back other than it was saved");
    }
}

}  // namespace

void readSave(std::string_view bytes) {
    roundTrip<PlayerData>(bytes);
    roundTrip<StoredPermitData>(bytes);
    roundTrip<OptionsData>(bytes);
    roundTrip<DriverData>(bytes);
    roundTrip<SavedData>(bytes);
    // The older record is held as Base64 text in the preferences.
    try {
        SerializationTarnwick::DeSerialize<SavedData>(bytes);
    } catch (const nrbf::FormatError&) {
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace velmora::fuzz
