/*
 * Loads four kinds of save file and writes back those that load, then prints the two counts as one
 * JSON line and succeeds when none was rejected.
 */
#include <fmt/format.h>

#include "core/saves/driver_data.h"
#include "core/saves/options_data.h"
#include "core/saves/player_data.h"
#include "core/saves/save_text_file.h"
#include "pilot/command.h"
#include "platform/storage/files.h"
#include "progression/permits/stored_permit_data.h"

namespace velmora::pilot {
namespace {

bool resave(const Options&) {
    int loaded = 0;
    int rejected = 0;
    const auto rewrite = [&](SaveGameEnum file, auto record) {
        // A missing file counts as neither loaded nor rejected, so a run without saves prints two
        // zeros and succeeds.
        if (!files::exists(SaveTextFile::pathOf(file))) return;
        if (SaveTextFile::LoadData(file, record)) {
            SaveTextFile::SaveData(file, record);
            ++loaded;
        } else {
            // A file that fails to load is not saved, as that would write the unloaded record over
            // it.
            ++rejected;
        }
    };
    rewrite(SaveGameEnum::PlayerData, PlayerData{});
    rewrite(SaveGameEnum::PermitData, StoredPermitData{});
    rewrite(SaveGameEnum::OptionData, OptionsData{});
    rewrite(SaveGameEnum::DriverData, DriverData{});
    printLine(fmt::format(R"({{"loaded":{},"rejected":{}}})", loaded, rejected));
    return rejected == 0;
}

const Command kResave("resave", "Loads each save file as the game does, and saves it again",
                      [](CLI::App&) { return resave; });

}  // namespace
}  // namespace velmora::pilot
