#pragma once

#include "menus/settings/options_screen_controller.h"

namespace velmora {

class Toggle;

/// The graphics page: the quality level, the shadows, and what suits this machine.
class OptionsGraphicScreenController : public OptionsPage {
public:
    /// The localisation keys of the quality levels.
    static constexpr std::array description{"Low", "Medium", "High", "Ultra"};

    /// By quality level.
    std::vector<Ref<Button>> qualityButtons;
    /// By quality level; that of the recommended level is shown.
    std::vector<Ref<Object>> Status;
    Ref<Toggle> shadowsOff;
    Ref<Text> recommendedGraphics;
    Ref<Text> recommendedSetting;

    void Initialize() override;
    void onOpen() override { showRecommendation(); }

private:
    void Awake() override;
    void applyQuality();
    void showRecommendation();
};

}  // namespace velmora
