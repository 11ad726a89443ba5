/*
 * Builds the weather and start time page and returns its controller.
 */
#pragma once

#include "core/app/screen_type.h"
#include "theme/node.h"

namespace velmora {

ScreenType& buildConditionStep(theme::Node step);

}  // namespace velmora
