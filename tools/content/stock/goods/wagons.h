#pragma once

#include "content/frame/description.h"
#include "content/stock/model_shelf.h"

namespace velmora {

/// Makes `set` the "Coach" of a goods set's package. Every wagon has room for every payload.
void addWagonSet(TemplateNode& set, const Description& file, ModelShelf& shelf);

}  // namespace velmora
