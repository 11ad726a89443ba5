#pragma once

#include "theme/theme.h"

namespace velmora {

class Permit;
class PermitButtonData;
class ScreenType;

/// The permit shop, as the menu's screen `ScreenNames::permit`.
ScreenType& buildPermitShop(Object& menu);
/// A square of the shop's grid, showing the permit.
PermitButtonData& buildPermitSquare(theme::Node grid, const Permit& permit);
/// A button of a permit that the selected one waits for.
PermitButtonData& buildDependencyButton(theme::Node list, const Permit& permit);

}  // namespace velmora
