#include "core/saves/save_text_file.h"

#include <map>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/save_problems.h"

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
    // from what is in memory rather than stopping the screen that saved, and the next save
    // tries again.
    save_problems::save(pathOf(file), bytes);
}

bool SaveTextFile::read(SaveGameEnum file, const std::function<void(std::string_view)>& decode) {
    const std::filesystem::path path = pathOf(file);
    if (!files::exists(path)) return false;
    Bytes bytes;
    try {
        bytes = files::read(path, files::kLargestSave);
    } catch (const files::TooLarge& failure) {
        save_problems::setAside(path, failure.what());
        return false;
    } catch (const std::system_error& failure) {
        // Unreadable is not damaged: the file may be whole, so it stays, and is not saved over.
        save_problems::cannotRead(path, failure.code());
        return false;
    }
    try {
        decode(asText(bytes));
        return true;
    } catch (const std::exception& failure) {
        save_problems::setAside(path, failure.what());
        return false;
    }
}

}  // namespace velmora
