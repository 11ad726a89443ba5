/*
 * Declares the builders of the locomotive and coach steps and of their cards, with the icon names
 * for the kinds of job.
 */
#pragma once

#include "menus/free_drive/stock/drive_train_controller.h"
#include "theme/theme.h"

namespace velmora {

inline constexpr auto kPassengerBadge = "groups";
inline constexpr auto kGoodsBadge = "inventory_2";
inline constexpr auto kOtherJobBadge = "swap_horiz";

ScreenType& buildTrainStep(theme::Node step);
ScreenType& buildCoachStep(theme::Node step);

DriveTrainCard buildTrainCard(theme::Node grid);
DrivePayloadSlip buildPayloadSlip(theme::Node panel);

}  // namespace velmora
