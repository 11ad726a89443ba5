/*
 * Builds the widgets of the cab panel and stores the references that the rest of `CabController`
 * works with. `layOut` makes one tile for each entry of `cabObjects`, taking its look from a table
 * keyed by category, and a separate reverser button with two faces. It must run before handlers
 * are attached or buttons redrawn.
 */
#include "driving/controls/auto_hide.h"
#include "driving/controls/cab_controller.h"
#include "driving/controls/cab_object.h"
#include "driving/input_controller.h"
#include "theme/theme.h"

namespace velmora {
namespace {

using namespace theme;
using Item = CabObject::itemCategory;

struct ItemLook {
    const char* name;
    const char* symbol;
    const char* caption;
    Color color = kInk;
};

// Each category used in `cabObjects` needs an entry, since `at` throws for one that is missing.
// Entries without a colour take the default ink.
const std::map<Item, ItemLook> kLooks{
    {Item::horn, {"HornButton", "campaign", "ZRL_CabHorn"}},
    {Item::pantograph, {"PantographButton", "bolt", "ZRL_CabPantograph"}},
    {Item::wiper, {"WiperButton", "water_drop", "ZRL_CabWiper"}},
    {Item::headLight, {"HeadlightButton", "highlight", "ZRL_CabHeadlight"}},
    {Item::cabLight, {"CabLightButton", "light", "ZRL_CabLight"}},
    {Item::instLight, {"InstrumentsButton", "speed", "ZRL_CabInstruments"}},
    {Item::door, {"CabDoorButton", "door_sliding", "ZRL_CabDoors"}},
    {Item::emergencybrake, {"EmergencyButton", "warning", "ZRL_CabEmergency", kRed}},
};

void addButton(Node buttons, CabObject& item) {
    const ItemLook& look = kLooks.at(item._itemCategory);
    Node tile = cardButton(buttons, look.name).size(136, 92).asColumn(2).justify(Align::Centre);
    icon(tile, look.symbol).color(look.color);
    label(tile, look.caption, Role::Note).fontSize(22).centreText().height(28).margin(4, 0);
    // Kept on the item so that `refreshButton` can later tint the tile and show or hide its lock.
    item.cabButton = tile;
    item.lockMark = icon(tile, "lock", 26).color(kRed).pin(Align::End, Align::Start, 8);
}

Node directionFace(Node button, const char* symbol, const char* caption) {
    Node face = row(button, caption, 8).padding(20, 0).justify(Align::Centre);
    icon(face, symbol);
    label(face, caption, Role::Action).flex().centreText();
    return face;
}

}  // namespace

void CabController::layOut() {
    Node screen = canvas(Object::create("CabCanvas"), kControlsLayer);
    CabCanvas = screen;

    Node panel = column(screen, "CabPanel", 8).align(Align::Centre, Align::End).margin(0, 0, 0, 15);
    // The defaults of `AutoHide` apply: the bottom edge and a slide of 107 units, which equals the
    // tile height of 92 plus the panel's margin of 15.
    panel.add<AutoHide>();
    // What stays in view when the panel has slid away.
    box(panel, "Grip", kWhite.withAlpha(0.85f), 5).size(160, 10);
    Node buttons = row(panel, "CabButtons", 10);
    for (const Ref<CabObject>& item : cabObjects) addButton(buttons, *item);

    // Placed on the canvas rather than in the panel, so it does not slide away with the other
    // buttons.
    Node reverser = cardButton(screen, "Reverser").size(300, kTouchSize);
    fwd_rev_CabObj_btn = reverser.align(Align::End, Align::End).margin(kMargin);
    // Both faces sit in the same button, and `showDirection` keeps one of them active at a time.
    fwd_img = directionFace(reverser, "arrow_upward", "FORWARD");
    rev_img = directionFace(reverser, "arrow_downward", "REVERSE");
}

}  // namespace velmora
