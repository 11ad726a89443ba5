#pragma once

#include <array>
#include "core/app/screen_type.h"
#include "progression/debriefing/trip_payout.h"

namespace velmora {

class Button;
class Image;
class Text;

/// The pages: results, experience, suggestions.
enum class DebriefingSubScreenNames { Stage1, Stage2, Stage3 };

/// The frame of the debriefing, for one visit to its scene. It records and pays the trip as soon as
/// it opens, so nothing is lost however early the player leaves; the pages only tell of it.
class DebriefingScreenController : public ScreenType {
public:
    /// The pages lie this far below one another.
    static constexpr float kPageSpacing = 960;

    std::array<Ref<ScreenType>, 3> SubMenuScreens;
    Ref<Object> stageParentGO;
    Ref<Button> NextB;
    Ref<Button> MainMenuB;
    Ref<Text> resultText;
    Ref<Image> resultIcon;
    Ref<Text> driverLevel;
    Ref<Text> gemLevel;

    /// The trip failed.
    bool isover = false;
    TripPayout payout;
    /// The suggestions page has a permit to offer.
    bool hasSuggestion = false;

    void Initialize();
    /// Slides that page into view and opens it.
    void ShowSubScreen(DebriefingSubScreenNames name);
    void onNextButtonPressed() override;
    void onMainMenuButtonPressed();
    /// Writes the header.
    void showProfile(int level, int gems);

private:
    void recordResult();
    void chooseSuggestions();
    Routine NextPageButton(float target);
    void setPageShown(const ScreenType& page, bool shown);

    Ref<ScreenType> currentSubScreen;
    RoutineHandle slide;
};

/// Starts the debriefing scene, and lives as long as it does.
class DebriefController : public Component {
public:
    static inline Ref<DebriefingScreenController> dbControl;

private:
    void Awake() override;
};

}  // namespace velmora
