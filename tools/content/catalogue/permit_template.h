#pragma once

#include "content/catalogue/catalogue.h"
#include "content/kit/template_node.h"

namespace velmora {

/// The permit manager with one child for each permit. Throws `ContentError` for two permits with
/// one id or name, and for a permit that could not be had at its level.
TemplateNode permitManager(const std::vector<PermitEntry>& permits);

}  // namespace velmora
