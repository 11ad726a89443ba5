#pragma once

#include "menus/free_drive/route/drive_route_controller.h"
#include "theme/theme.h"

namespace velmora {

ScreenType& buildRouteStep(theme::Node step);

/// A station that cannot be used shows what it lacks in place of its picture.
DriveRouteCard buildStationCard(theme::Node grid, NextFace access);

}  // namespace velmora
