#pragma once

#include "menus/free_drive/drive_steps.h"
#include "progression/permits/permit_types.h"

namespace velmora {

class DriveRoutePairCard;

/// The shell of the free-drive set-up, for one visit to the menu scene. It shows one step at a
/// time, with the tabs beside it and the choices so far above it.
class DriveScreenController : public ScreenType {
public:
    /// Origin and destination are one component, and so are weather and time.
    std::array<Ref<ScreenType>, kDriveSteps> SubMenuScreens;
    std::array<Ref<Button>, kDriveSteps> DriveCategoryButtons;
    /// By the step whose choice each shows.
    std::array<Ref<DriveRoutePairCard>, kDriveSteps - 1> topPanelCards;

    /// Resumes after a visit to the permit shop, and starts afresh from anywhere else.
    void onOpen() override;
    void onNextButtonPressed() override;
    void onBackButtonPressed() override;

    DriveSubScreenNames step() const { return driveSubScreenNames; }
    DriveRoutePairCard& summaryOf(DriveSubScreenNames choice) const;

    /// Shows `wanted`, or the earlier step whose choice is still open.
    void goTo(DriveSubScreenNames wanted);
    /// A step says whether its choice can be used, or needs that permit or its content first.
    void setAccess(NextFace access, PermitCategory category, int permit_id);
    void openShop(PermitCategory category, int permit_id);

private:
    void Awake() override;
    void onTabPressed(DriveSubScreenNames tab);
    bool isWithinReach(DriveSubScreenNames tab) const;
    void showTabs();
    void showSummary();

    Ref<ScreenType> currentSubScreen;
    DriveSubScreenNames driveSubScreenNames = DriveSubScreenNames::train;
    bool isAvailable = true;
    PermitCategory wanted_category = PermitCategory::Loco;
    int wanted_permit = 0;
};

/// The base of the set-up's steps. The shell passes Next on only while the choice can be used.
class DriveStep : public ScreenType {
protected:
    DriveScreenController& shell() const;
};

}  // namespace velmora
