#pragma once

#include <vector>

#include "platform/base/fields.h"

namespace velmora {

/// The rows of `OptionsData::gamePlayData`.
enum class GamePlayEnumData { Difficulty, Driving_Control, Rail_Traffic, Speed_Unit };
/// The rows of `OptionsData::graphicsData`.
enum class graphicsType { graphicsType, shadow };

enum class GamePlayDifficulty { Low, Medium, High };

/// One gameplay setting: a switch, or a choice among buttons.
struct GamePlayData {
    static constexpr std::string_view kSavedName = "GamePlayData";

    bool gamePlayToggle = true;
    int gamePlayButton = 0;
    VELMORA_FIELDS(GamePlayData, gamePlayToggle, gamePlayButton);
};

/// One graphics setting: a switch, or a choice among buttons.
struct GraphicsData {
    static constexpr std::string_view kSavedName = "GraphicsData";

    bool graphicsToggle = true;
    int graphicsButton = 0;
    VELMORA_FIELDS(GraphicsData, graphicsToggle, graphicsButton);
};

/// The player's settings. `MainController::optionData` is the one in use. The settings pages add
/// the rows; one that is still missing reads as a new one.
struct OptionsData {
    static constexpr std::string_view kSavedName = "OptionsData";

    std::vector<GamePlayData> gamePlayData;
    std::vector<GraphicsData> graphicsData;
    /// Index into `LocalizationManager::languageName`.
    int language = 0;
    int OptionSubMenuSelection = 0;
    VELMORA_FIELDS(OptionsData, gamePlayData, graphicsData, language, OptionSubMenuSelection);

    GamePlayDifficulty difficulty() const;
    /// The throttle also brakes; otherwise there is a separate brake lever.
    bool automaticBrake() const;
    bool railTraffic() const;
    /// Speeds are shown in km/h; otherwise in miles per hour.
    bool metricSpeed() const;
    int qualityLevel() const;
    bool shadowsOff() const;

    /// Saves the settings in use.
    static void SerializedOptionsData();
    /// Replaces the settings in use when their file can be read, and says whether it did.
    static bool DeSerializeOptionData();

    void bringIntoRange();
};

}  // namespace velmora
