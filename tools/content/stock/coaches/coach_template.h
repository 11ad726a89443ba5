#pragma once

#include "content/frame/description.h"
#include "content/stock/model_shelf.h"

namespace velmora {

/// Makes `set` the "Coach" of a passenger set's package, with a child for each kind of car.
void addCoachSet(TemplateNode& set, const Description& file, ModelShelf& shelf);

}  // namespace velmora
