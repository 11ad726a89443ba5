#pragma once

#include "menus/free_drive/stock/stock_step.h"

namespace velmora {

/// The coach step. It keeps the payload that was chosen with the locomotive.
class DriveCoachController : public StockStep {
public:
    void onOpen() override;
    void onNextButtonPressed() override;
    void onBackButtonPressed() override;

private:
    bool lists(const AssetBundleClass& package) const override;
    void describe(const DriveTrainCard& card) const override;
    void onChosen(int index) override;

    bool reports_choice = true;
};

}  // namespace velmora
