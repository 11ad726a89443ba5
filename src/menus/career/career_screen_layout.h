#pragma once

#include <vector>

#include "core/app/screen_type.h"
#include "theme/node.h"

namespace velmora {

class Button;
class CareerButton;
class Object;

ScreenType& buildCareerScreen(Object& menu);
/// Fills a column with the career's side tiles: map, driver's page and permits. The permit shop
/// shows the same tiles when it is entered from the career.
std::vector<Ref<Button>> addCareerTabs(theme::Node tabs);
/// Adds the card of one scenario to the map's list.
CareerButton& buildScenarioCard(Object& list);

}  // namespace velmora
