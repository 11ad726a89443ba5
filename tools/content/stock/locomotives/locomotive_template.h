#pragma once

#include "content/stock/locomotives/locomotive.h"
#include "content/stock/model_shelf.h"

namespace velmora {

/// Gives the top of a locomotive's package its "EngineModel" and its "EnginePower".
void addLocomotive(TemplateNode& top, const Locomotive& locomotive, ModelShelf& shelf);

}  // namespace velmora
