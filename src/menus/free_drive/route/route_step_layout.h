/*
 * Declares the builders of the route step and its station cards.
 */
#pragma once

#include "menus/free_drive/route/drive_route_controller.h"
#include "theme/theme.h"

namespace velmora {

ScreenType& buildRouteStep(theme::Node step);

DriveRouteCard buildStationCard(theme::Node grid);

}  // namespace velmora
