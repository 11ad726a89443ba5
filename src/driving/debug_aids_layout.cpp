/*
 * Builds one object that carries the debug components and, beneath it, a canvas with the card of
 * PermitFloat, whose references are filled in here.
 */
#include "driving/debug_aids.h"
#include "platform/scene/object.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

namespace {

void buildAids(Object& parent) {
    Object& aids = parent.addChild("DebugAids");
    aids.add<GameDataController>();
    aids.add<Testing>();
    aids.add<AnimatorAccess>();

    const Node layer = canvas(aids.addChild("PermitFloatCanvas"), 50);
    const Node sheet = card(layer, "PermitFloat").size(560, 300).centred().asColumn(12).padding(32);
    // PermitFloat::Awake uses `panel` and `buy`, which are set further down, so it must not run
    // until they are.
    PermitFloat& shown = aids.add<PermitFloat>();
    shown.permitName = text(sheet, "Name", Role::Heading);
    shown.permitCategory = text(sheet, "Category", Role::Note);
    const Node price = row(sheet, "Price", kGap).height(56);
    shown.creditRing = icon(price, "paid", 48).color(kAmber);
    shown.creditPrice = text(price, "Coins", Role::Strong).flex();
    shown.buy = button(sheet, "Buy", "ZRL_AdvertClose").flat();
    shown.panel = sheet;
}

}  // namespace

void addDriveDebugAids(Object& parent) {
    assemble([&] { buildAids(parent); });
}

}  // namespace velmora
