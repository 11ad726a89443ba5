#pragma once

#include "menus/trip_cards/drive_route_pair_card.h"
#include "menus/trip_cards/timetable_view.h"
#include "theme/theme.h"

namespace velmora {

/// Holds a `DriveRoutePairCard` under the caption of that key.
theme::Node summaryCard(theme::Node parent, std::string name, std::string caption_key);

/// A card that holds a `TimetableView`.
theme::Node timetableCard(theme::Node parent);
DriverConformationCard buildStopRow(theme::Node list);

}  // namespace velmora
