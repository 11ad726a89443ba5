#pragma once

#include "core/app/screen_type.h"

namespace velmora {

class CareerButton;
class Object;

ScreenType& buildCareerScreen(Object& menu);
/// Adds the card of one scenario to the map's list.
CareerButton& buildScenarioCard(Object& list);

}  // namespace velmora
