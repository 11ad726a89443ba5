/*
 * Assembles buttons, switches and sliders from the theme's boxes, labels and gauges. The button
 * builders start from `cardButton`, a card with a `Button` on the same object, and differ in how
 * they arrange icon and caption. Switches and sliders first create their parts, hand them to the
 * `Toggle` or `Slider` component, and call its `show` last to set the starting state.
 */
#include "theme/controls.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "theme/containers.h"
#include "theme/gauges.h"
#include "theme/labels.h"

namespace velmora::theme {
namespace {

Node caption(Node parent, std::string key, Role role) {
    // An empty key gives a plain text without `LocalizedText`, so nothing tied to a key competes
    // with what code writes there. The name is set afterwards because `label` names its object
    // after the key.
    const Node node = key.empty() ? text(parent, "", role) : label(parent, std::move(key), role);
    return node.named("Caption").centreText();
}

Node switchFace(Node parent, bool on) {
    const Node track = box(parent, on ? "On" : "Off", on ? kGreen : kGrey, Image::kRound);
    box(track, "Knob", kWhite, Image::kRound)
        .size(36)
        .align(on ? Align::End : Align::Start, Align::Centre);
    // The padding leaves 48 - 12 = 36 in height, exactly the knob. In width it leaves 88 - 12 =
    // 76, so the knob sits 40 further along when on than when off.
    return track.size(88, 48).padding(6);
}

}  // namespace

Node cardButton(Node parent, std::string name) {
    const Node node = card(parent, std::move(name));
    node.add<Button>();
    return node;
}

Node button(Node parent, std::string name, std::string key, Sprite symbol) {
    const Node node = cardButton(parent, std::move(name));
    // Children of a row follow the order in which they are added, so the icon has to come before
    // the caption.
    if (!symbol.empty()) icon(node, std::move(symbol));
    caption(node, std::move(key), Role::Action);
    return node.height(kTouchSize).asRow(12).justify(Align::Centre).padding(24, 4);
}

Node iconButton(Node parent, std::string name, Sprite symbol, float size) {
    const Node node = cardButton(parent, std::move(name)).size(size);
    // The icon scales with the button: a size of 100 gives an icon of 56.
    icon(node, std::move(symbol), size * 0.56f);
    return node;
}

Node tileButton(Node parent, std::string name, std::string key, Sprite symbol, float icon_size) {
    const Node node = cardButton(parent, std::move(name));
    icon(node, std::move(symbol), icon_size);
    caption(node, std::move(key), Role::Caption);
    return node.asColumn(6).justify(Align::Centre).padding(8);
}

void setSelected(Button& button, bool selected) {
    // Takes the `Image` of the button's own object, which is its background, and leaves the icon's
    // `Image` alone.
    button.object().component<Image>()->color = selected ? kSelected : kUnselected;
}

void selectOnly(const std::vector<Ref<Button>>& buttons, int index) {
    // `i++` compares the current position and then moves on. With three buttons, index 1 selects
    // the second and clears the others, while -1 clears all three.
    for (int i = 0; const Ref<Button>& button : buttons) setSelected(*button, i++ == index);
}

Node toggleSwitch(Node parent, std::string name, bool on) {
    const Node node = group(parent, std::move(name)).size(kTouchSize);
    Toggle& toggle = node.add<Toggle>();
    // Both faces are built up front and lie over one another in the group; `show` needs them
    // assigned to pick between them.
    toggle.on_face = switchFace(node, true);
    toggle.off_face = switchFace(node, false);
    toggle.show(on);
    return node;
}

Node statedSwitch(Node parent, std::string name, std::string on_key, std::string off_key) {
    const Node node = group(parent, std::move(name)).height(kTouchSize);
    Toggle& toggle = node.add<Toggle>();
    const auto face = [&](bool on, std::string key) {
        // Aligned to the end, both faces keep the switch in the same spot even when their words
        // differ in length.
        const Node side =
            row(node, on ? "StateOn" : "StateOff", kGap).align(Align::End, Align::Centre);
        label(side, std::move(key), Role::Strong).named("State");
        switchFace(side, on);
        return side;
    };
    toggle.on_face = face(true, std::move(on_key));
    toggle.off_face = face(false, std::move(off_key));
    toggle.show(false);
    return node;
}

Node slider(Node parent, std::string name, float min_value, float max_value) {
    constexpr float kHandleSize = 56;
    // Half a handle, 28, is left free at either side, so the handle has room when its centre is at
    // an end of the track.
    const Node node = group(parent, std::move(name)).height(kTouchSize).padding(kHandleSize / 2, 0);
    Slider& control = node.add<Slider>();
    control.min_value = min_value;
    control.max_value = max_value;
    // The track is added before the handle, which is thus drawn over it.
    control.fill = bar(node, "Track", kNavy).fill;
    const Node handle = card(node, "Handle", kNavy).radius(Image::kRound).size(kHandleSize);
    box(handle, "Dot", kYellow, Image::kRound).size(22);
    control.handle = handle;
    // Comes last because it relies on the range, fill and handle set above.
    control.show(min_value);
    return node;
}

}  // namespace velmora::theme
