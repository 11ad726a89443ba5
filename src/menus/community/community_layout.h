/*
 * Declares the function that builds the menu's community page.
 */
#pragma once

#include "core/app/screen_type.h"

namespace velmora {

ScreenType& buildCommunityScreen(Object& menu);

}  // namespace velmora
