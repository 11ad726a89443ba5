#pragma once

#include "content/frame/description.h"
#include "content/stock/model_shelf.h"

namespace velmora {

/// Makes `top` one wagon's load of a payload, standing on its origin. Loose goods come in tubs,
/// which the walls of an open wagon hide.
void addPayload(TemplateNode& top, const Description& file, ModelShelf& shelf);

}  // namespace velmora
