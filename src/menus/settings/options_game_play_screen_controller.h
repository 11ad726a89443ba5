#pragma once

#include <map>
#include "core/saves/options_data.h"
#include "menus/settings/options_screen_controller.h"

namespace velmora {

class Toggle;

/// The gameplay page. It only stores its settings; the drive reads them.
class OptionsGamePlayScreenController : public OptionsPage {
public:
    /// By `GamePlayDifficulty`.
    std::vector<Ref<Button>> difficultyButtons;
    std::map<GamePlayEnumData, Ref<Toggle>> switches;

    void Initialize() override;

private:
    void Awake() override;
};

}  // namespace velmora
