#pragma once

#include "core/app/screen_type.h"
#include "theme/node.h"

namespace velmora {

/// The driver's page of the career screen.
ScreenType& buildProfilePage(theme::Node page);

}  // namespace velmora
