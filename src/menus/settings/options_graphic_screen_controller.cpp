/*
 * Applies the stored quality level and shadow setting to the renderer and marks the level that
 * suits the graphics memory. A click stores its level first and then calls `applyQuality`, which
 * reads it back; `Initialize` takes the same path with what was stored before. The recommendation
 * is for display and leaves the stored level alone.
 */
#include "menus/settings/options_graphic_screen_controller.h"

#include <fmt/core.h>
#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "platform/graphics/quality.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"
#include "presentation/display/check_frame_rate.h"
#include "theme/theme.h"

namespace velmora {

namespace {

/// The graphics memory, in megabytes, from which each quality level is recommended.
constexpr std::array<int, quality::kLevels> kMemoryForLevel{0, 512, 1024, 2048};
constexpr int kLowestLevelWithShadows = 2;
constexpr float kFirstHourWithShadows = 6;
constexpr float kLastHourWithShadows = 20;

/// Adds the rows up to this one where the settings lack them.
GraphicsData& stored(graphicsType row) {
    std::vector<GraphicsData>& rows = MainController::optionData.graphicsData;
    const auto index = static_cast<std::size_t>(row);
    rows.resize(std::max(rows.size(), index + 1));
    return rows[index];
}

// `off` is the switch's own sense: on means no shadows. It is stored whatever the hour, so a night
// trip does not change the player's choice.
void storeShadowsOff(bool off) {
    stored(graphicsType::shadow).graphicsToggle = off;
    const float hour = Game::gameData->start_time;
    // Shadows need the switch off and a start hour from 6 to 20, both included: 20.0 has them,
    // 20.5 does not.
    quality::setShadows(!off && hour >= kFirstHourWithShadows && hour <= kLastHourWithShadows);
    OptionsData::SerializedOptionsData();
}

}  // namespace

void OptionsGraphicScreenController::Awake() {
    for (int index = 0; const Ref<Button>& button : qualityButtons) {
        button->onClick.add([this, level = index++] {
            stored(graphicsType::graphicsType).graphicsButton = level;
            // Written on a click and not in `applyQuality`, so that applying the stored level on
            // opening does not count as a choice.
            preferences::setInt(CheckFrameRate::kChosenKey, 1);
            applyQuality();
            OptionsData::SerializedOptionsData();
        });
    }
    shadowsOff->onValueChanged.add(storeShadowsOff);
}

void OptionsGraphicScreenController::Initialize() {
    shadowsOff->show(stored(graphicsType::shadow).graphicsToggle);
    // Comes after the stored switch state is shown, because a level below 2 then forces the switch
    // on.
    applyQuality();
    showRecommendation();
}

void OptionsGraphicScreenController::applyQuality() {
    const int level = stored(graphicsType::graphicsType).graphicsButton;
    theme::selectOnly(qualityButtons, level);
    quality::setLevel(level);
    // At levels 0 and 1 the switch is locked and forced on; from level 2 the player can use it
    // again.
    shadowsOff->interactable = level >= kLowestLevelWithShadows;
    if (level < kLowestLevelWithShadows) {
        shadowsOff->setOn(true);
        quality::setShadows(false);
    }
}

void OptionsGraphicScreenController::showRecommendation() {
    const auto localized = LocalizationManager::GetLocalizedValue;
    const int memory = device::display().graphics_memory_mb;
    std::size_t recommended = 0;
    // The thresholds rise, so the last one reached wins: 1500 MB passes 0, 512 and 1024 and gives
    // level 2. Every star is hidden on the way, so that just one shows afterwards. `Status` needs
    // an entry for each threshold, or `at` throws.
    for (std::size_t level = 0; level < kMemoryForLevel.size(); ++level) {
        if (memory >= kMemoryForLevel[level]) recommended = level;
        Status.at(level)->setActive(false);
    }
    Status[recommended]->setActive(true);
    // A memory of zero or less is shown as unknown; the recommendation is then level 0.
    const std::string shown =
        memory > 0 ? localisedFormat("ZRL_Megabytes", memory) : localized("ZRL_MemoryUnknown");
    recommendedGraphics->text = localized("Device Graphic Memory:") + " " + shown;
    recommendedSetting->text =
        localized("Recommended Setting:") + " " + localized(description.at(recommended));
}

}  // namespace velmora
