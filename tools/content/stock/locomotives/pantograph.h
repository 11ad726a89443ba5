#pragma once

#include "content/stock/model_shelf.h"

namespace velmora {

/// Stands a lowered single-arm pantograph on the roof at `foot`, with the clip that raises it to
/// the wire. Its knee points to the middle of the vehicle.
TemplateNode& addPantograph(TemplateNode& body, Vec3 foot, Color color, ModelShelf& shelf);

}  // namespace velmora
