/*
 * Creates the theme's texts and pictures in a consistent look. `label` is a `text` with a
 * `LocalizedText` added, and `icon` is a `picture` with a size and another icon limit. Both kinds
 * get their colours from `ink`, one for ordinary backgrounds and one for dark ones.
 */
#include "theme/labels.h"

#include "core/localization/localized_text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "theme/containers.h"

namespace velmora::theme {
namespace {

struct RoleLook {
    Font font;
    float size;
    bool capitals;
    bool quiet;
};

// Indexed by the value of `Role`, so rows must keep the order of its enumerators. `Role::Note` is
// 6 and picks the seventh row: medium, 26, quiet. A new role needs a row at the same position.
constexpr std::array<RoleLook, 8> kRoleLooks{{
    {Font::Bold, 72, false, false},
    {Font::Bold, 48, true, false},
    {Font::Bold, 38, false, false},
    {Font::Bold, 30, true, false},
    {Font::Bold, 30, false, false},
    {Font::Medium, 30, false, false},
    {Font::Medium, 26, false, true},
    {Font::SemiBold, 22, true, true},
}};

constexpr float kLargestIconInPicture = 128;
// The lower bound given to each text style. It equals the size of `Role::Caption`, so a caption
// starts at its minimum.
constexpr float kSmallestText = 22;
constexpr float kCapitalsTracking = 0.015f;

void ink(Graphic& graphic, bool quiet) {
    graphic.color = quiet ? kQuietInk : kInk;
    graphic.color_on_dark = quiet ? kQuietOnDark : kWhite;
}

}  // namespace

Node label(Node parent, std::string key, Role role) {
    // The key serves as object name and as initial text. It is copied here because the next line
    // moves it away.
    const Node node = text(parent, key, role, key);
    node.add<LocalizedText>().key = std::move(key);
    return node;
}

Node text(Node parent, std::string name, Role role, std::string initial) {
    const RoleLook& look = kRoleLooks.at(static_cast<std::size_t>(role));
    const Node node = group(parent, std::move(name));
    Text& shown = node.add<Text>();
    shown.text = std::move(initial);
    shown.style = {look.font, look.size, kSmallestText, look.capitals,
                   look.capitals ? kCapitalsTracking : 0};
    ink(shown, look.quiet);
    return node;
}

Node icon(Node parent, Sprite sprite, float size) {
    const Node node = picture(parent, "Icon", std::move(sprite)).size(size);
    // Overrides the 128 that `picture` has just set, so it must come after that call.
    node.get<Image>().largest_icon = 0;
    return node;
}

Node picture(Node parent, std::string name, Sprite sprite) {
    const Node node = group(parent, std::move(name));
    Image& image = node.add<Image>();
    image.sprite = std::move(sprite);
    image.sprite_only = true;
    image.largest_icon = kLargestIconInPicture;
    ink(image, false);
    return node.radius(kRadius * 0.6f);
}

}  // namespace velmora::theme
