#include "core/saves/save_text_file.h"

#include <map>

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "services/feature_manager.h"

namespace velmora {

std::filesystem::path SaveTextFile::pathOf(SaveGameEnum file) {
    static const std::map<SaveGameEnum, std::string_view> kNames{
        {SaveGameEnum::PlayerData, "PlayerData.dat"},
        {SaveGameEnum::PermitData, "PermitData.dat"},
        {SaveGameEnum::CareerData, "CareerData.dat"},
        {SaveGameEnum::OptionData, "OptionData.dat"},
        {SaveGameEnum::DriverData, "DriverData.dat"}};
    return folders::userData() / kNames.at(file);
}

void SaveTextFile::write(SaveGameEnum file, std::string_view bytes) {
    // The file is replaced in one step, so a failure leaves the last save whole; play goes on
    // from what is in memory rather than stopping the screen that saved.
    const std::filesystem::path path = pathOf(file);
    log::guarded(fmt::format("{} cannot be saved", path.filename().string()),
                 [&] { files::write(path, asBytes(bytes)); });
}

bool SaveTextFile::read(SaveGameEnum file, const std::function<void(std::string_view)>& decode) {
    const std::filesystem::path path = pathOf(file);
    if (!files::exists(path)) return false;
    try {
        decode(asText(files::read(path)));
        return true;
    } catch (const std::exception& failure) {
        log::guarded("setting a save file aside", [&] { files::setAside(path); });
        FeatureManager::SendEmail(
            fmt::format("{} cannot be read: {}", path.filename().string(), failure.what()));
        return false;
    }
}

}  // namespace velmora
