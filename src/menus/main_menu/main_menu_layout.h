/*
 * Declares the builder that lays out the main menu and returns its controller.
 */
#pragma once

#include "core/app/screen_type.h"

namespace velmora {

ScreenType& buildMainMenu(Object& menu);

}  // namespace velmora
