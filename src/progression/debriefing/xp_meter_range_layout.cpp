/*
 * Builds the meter's hidden sheet and connects its texts. The component sits on the parent, so
 * hiding the sheet does not hide the object that watches for the key.
 */
#include <limits>

#include "platform/scene/object.h"
#include "progression/debriefing/xp_meter_range.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

void addXPMeter(Object& parent) {
    const Node layer = canvas(parent.addChild("XPMeterCanvas"), 50);
    const Node sheet =
        card(layer, "XPMeter").pin(Align::Start, Align::End, kMargin).asColumn(8).padding(24);
    auto& meter = parent.add<XPMeterRange>();
    meter.card = sheet.hidden();
    meter.driverLevelText = text(sheet, "DriverLevel", Role::Strong);
    meter.text = text(sheet, "Experience", Role::Body);
}

}  // namespace velmora
