#pragma once

#include <array>
#include <memory>
#include <vector>

#include "menus/frame/ui_manager.h"

namespace velmora {

class AgendaController;
class CareerGeneration;
class CareerLevelGeneration;
struct SimulationData;

/// The pages of the career screen.
enum class CareerSubScreenNames { map, profile, conformation };

/// The career screen, for one visit to the menu scene: the career map, the driver's page and the
/// confirmation of a scenario, with side buttons for the map, the driver's page and the permit
/// shop. Each opening has the scenarios generated afresh.
class CareerScreenController : public ScreenType {
public:
    /// Set by the permit shop's side panel just before it shows the career: the next opening
    /// shows the driver profile page, and clears it.
    static inline bool fromPermit = false;
    /// Map, driver's page, and from 2 on the permit shop.
    std::vector<Ref<Button>> careerCategoryButtons;
    /// By `CareerSubScreenNames`.
    std::array<Ref<ScreenType>, 3> SubMenuScreens;
    Ref<CareerLevelGeneration> careerLevelGeneration;
    Ref<CareerGeneration> careerGeneration;
    Ref<AgendaController> agendaController;
    /// The scenario chosen on the map.
    std::shared_ptr<SimulationData> currentScenario;

    void onOpen() override;
    /// Closes the page on show.
    void onClose() override;
    void onBackButtonPressed() override;
    void onNextButtonPressed() override;

    void ShowSubScreen(CareerSubScreenNames name);
    CareerSubScreenNames subScreen() const { return currentCareerSubMenu; }
    /// The page shown before the last switch, or the page on show.
    CareerSubScreenNames previousPage() const { return previous_page; }
    void ButtonClicked(int index);
    void ChangeButtonColor(int index);

private:
    void Awake() override;
    ScreenType& page(CareerSubScreenNames name) const;

    Ref<ScreenType> currentSubScreen;
    Ref<ScreenType> previousSubScreen;
    CareerSubScreenNames currentCareerSubMenu = CareerSubScreenNames::map;
    CareerSubScreenNames previous_page = CareerSubScreenNames::map;
};

/// The base of the career screen's pages.
class CareerPage : public ScreenType {
protected:
    CareerScreenController& shell() const;
    /// Slides the page in sideways from `from` canvas units away, in about half a second.
    Routine slideIn(float from);
};

}  // namespace velmora
