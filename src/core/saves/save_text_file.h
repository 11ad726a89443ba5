#pragma once

#include <filesystem>
#include <functional>

#include "platform/storage/nrbf/records.h"

namespace velmora {

/// The save files, each named after its enumerator.
enum class SaveGameEnum {
    PlayerData = 0,
    PermitData = 1,
    CareerData = 2,
    OptionData = 4,
    DriverData = 5
};

/// Saved records to and from their files in the user's data folder.
class SaveTextFile {
public:
    static std::filesystem::path pathOf(SaveGameEnum file);

    /// Replaces the file in one step. When it cannot, the file stays as it was and the player is
    /// told (`save_problems`).
    template <nrbf::SavedRecord T>
    static void SaveData(SaveGameEnum file, const T& record) {
        write(file, nrbf::encode(record));
    }

    /// Replaces `record` by the file's, and says whether it did. A damaged file is renamed aside,
    /// so that no later save overwrites it; one that cannot be read stays, and no save of this
    /// run replaces it.
    template <nrbf::SavedRecord T>
    static bool LoadData(SaveGameEnum file, T& record) {
        return read(file, [&](std::string_view bytes) {
            record = nrbf::decode<T>(bytes);
            record.bringIntoRange();
        });
    }

private:
    static void write(SaveGameEnum file, std::string_view bytes);
    static bool read(SaveGameEnum file, const std::function<void(std::string_view)>& decode);
};

}  // namespace velmora
