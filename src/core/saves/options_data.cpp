/*
 * Reads the player's settings out of rows addressed by enum value, and saves, loads and bounds
 * them. The getters share one lookup that tolerates short lists, so they work before the settings
 * pages have added their rows.
 */
#include "core/saves/options_data.h"

#include <algorithm>

#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "core/saves/save_text_file.h"
#include "platform/graphics/quality.h"

namespace velmora {
namespace {

// Returns a copy, or a default row past the end. With no rows at all, the brake is automatic, the
// difficulty is Low and shadows are off.
template <class Row, class Index>
Row rowOf(const std::vector<Row>& rows, Index row) {
    const auto index = static_cast<std::size_t>(row);
    return index < rows.size() ? rows[index] : Row{};
}

}  // namespace

GamePlayDifficulty OptionsData::difficulty() const {
    // The button becomes the enum value unchecked, which relies on the clamp to 0 to 2 in
    // bringIntoRange.
    return GamePlayDifficulty{rowOf(gamePlayData, GamePlayEnumData::Difficulty).gamePlayButton};
}

bool OptionsData::automaticBrake() const {
    return rowOf(gamePlayData, GamePlayEnumData::Driving_Control).gamePlayToggle;
}

bool OptionsData::railTraffic() const {
    return rowOf(gamePlayData, GamePlayEnumData::Rail_Traffic).gamePlayToggle;
}

bool OptionsData::metricSpeed() const {
    return rowOf(gamePlayData, GamePlayEnumData::Speed_Unit).gamePlayToggle;
}

int OptionsData::qualityLevel() const {
    return rowOf(graphicsData, graphicsType::graphicsType).graphicsButton;
}

bool OptionsData::shadowsOff() const {
    return rowOf(graphicsData, graphicsType::shadow).graphicsToggle;
}

void OptionsData::SerializedOptionsData() {
    SaveTextFile::SaveData(SaveGameEnum::OptionData, MainController::optionData);
}

bool OptionsData::DeSerializeOptionData() {
    return SaveTextFile::LoadData(SaveGameEnum::OptionData, MainController::optionData);
}

void OptionsData::bringIntoRange() {
    // An unknown language falls back to the first instead of being clamped, since the nearest
    // index would be an unrelated language.
    if (language < 0 || language >= std::ssize(LocalizationManager::languageName)) language = 0;
    for (GamePlayData& row : gamePlayData) {
        row.gamePlayButton =
            std::clamp(row.gamePlayButton, 0, static_cast<int>(GamePlayDifficulty::High));
    }
    for (GraphicsData& row : graphicsData) {
        row.graphicsButton = std::clamp(row.graphicsButton, 0, quality::kLevels - 1);
    }
}

}  // namespace velmora
