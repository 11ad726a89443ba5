/*
 * Keeps the gameplay controls and the gameplay rows of the options in step. A press writes its row
 * and saves the options at once, while `Initialize` goes the other way and shows the stored rows
 * on the controls.
 */
#include "menus/settings/options_game_play_screen_controller.h"

#include "core/app/main_controller.h"
#include "theme/theme.h"

namespace velmora {

namespace {

/// Adds the rows up to this one where the settings lack them.
GamePlayData& stored(GamePlayEnumData row) {
    std::vector<GamePlayData>& rows = MainController::optionData.gamePlayData;
    const auto index = static_cast<std::size_t>(row);
    // Taking the larger size means this can only grow the list: with one row stored and index 3
    // asked for, it becomes four rows, the new ones with default values. The returned reference
    // holds until a later call grows the list again.
    rows.resize(std::max(rows.size(), index + 1));
    return rows[index];
}

}  // namespace

void OptionsGamePlayScreenController::Awake() {
    for (int index = 0; const Ref<Button>& button : difficultyButtons) {
        button->onClick.add([this, difficulty = index++] {
            stored(GamePlayEnumData::Difficulty).gamePlayButton = difficulty;
            theme::selectOnly(difficultyButtons, difficulty);
            OptionsData::SerializedOptionsData();
        });
    }
    for (const auto& entry : switches) {
        entry.second->onValueChanged.add([row = entry.first](bool on) {
            stored(row).gamePlayToggle = on;
            OptionsData::SerializedOptionsData();
        });
    }
}

void OptionsGamePlayScreenController::Initialize() {
    theme::selectOnly(difficultyButtons, stored(GamePlayEnumData::Difficulty).gamePlayButton);
    for (const auto& [row, toggle] : switches) toggle->show(stored(row).gamePlayToggle);
}

}  // namespace velmora
