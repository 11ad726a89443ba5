#pragma once

#include "progression/agendas/objective_class.h"
#include "theme/node.h"

namespace velmora {

/// Adds an agenda's card to a column that lies on a white card.
ObjectiveClass& buildObjectiveCard(theme::Node list);

}  // namespace velmora
