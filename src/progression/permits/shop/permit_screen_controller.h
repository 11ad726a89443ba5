#pragma once

#include <array>
#include <vector>

#include "core/app/screen_type.h"
#include "progression/permits/permit_types.h"

namespace velmora {

class Button;
class Image;
class Permit;
class PermitSquareController;
class Text;
class Widget;

/// One square of the shop's grid, or one button of a permit that another waits for.
class PermitButtonData : public Component {
public:
    Ref<Permit> permit;
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> name;
    Ref<Image> status;
};

/// Where the shop was entered from, so that Back returns there.
enum ShopEntry : int {
    kReadyScenario = -1,
    kFromMainMenu = 0,
    kFromCareer = 1,
    kFromDriveSetUp = 2,
    kFromScenario = 3,
};

/// The permit shop, for one visit to the menu scene: a tab for each category, a grid of its
/// permits and the detail panel of the one selected. It remembers the category and, in each,
/// the square last selected.
class PermitScreenController : public ScreenType {
public:
    /// The shop is the screen in use.
    static inline bool ispermit = false;
    /// A `ShopEntry`.
    static inline int previousScreenValue = kFromMainMenu;

    std::array<Ref<Button>, 6> permitCategories;
    Ref<Object> contentArea;
    Ref<PermitSquareController> psController;
    Ref<Object> whiteBG;
    Ref<Object> yellowBG;
    /// Shown when the shop was entered from the career: map, driver profile, permits.
    Ref<Object> careerPanel;
    std::vector<Ref<Button>> careerCategoryButtons;

    Ref<Permit> currentPermit;
    PermitCategory currentCategory = PermitCategory::Feature;
    /// In grid order.
    std::vector<Ref<PermitButtonData>> permitButtons;

    void onOpen() override;
    void onBackButtonPressed() override;
    /// Returns to where the shop was entered from, unless a download is running.
    void WhereAmIComingFrom();

    /// Ignored while a download runs.
    void ChangePermitCategory(PermitCategory category);
    /// Ignored while a download runs; an index outside the grid selects the first square.
    void PermitButtonClicked(int index);
    /// Selects the first square of the category that holds that permit.
    void Redirect(PermitCategory category, int permit_id);
    /// Sets the status marks of every square.
    void PermitStatus();
    /// The grid index last selected in the category shown.
    int storedIndex() const;

private:
    void Awake() override;
    void arrangePermits();
    void ButtonClicked(int i);
    void refreshCategoryButtonColor();
    void refreshButtonColor(int index);
};

/// The permits of a category in the order of the shop's grid: owned ones whose content is still to
/// be downloaded, unlocked, dependent, then owned ones that are ready; each group by driver level.
std::vector<Ref<Permit>> shopOrder(std::vector<Ref<Permit>> permits);

}  // namespace velmora
