#pragma once

#include "menus/frame/ui_manager.h"
#include "platform/ui/sprite.h"

namespace velmora {

class Permit;

/// Sums up one choice of a trip's set-up: the locomotive, the origin, the weather.
class DriveRoutePairCard : public Component {
public:
    Ref<Image> background;
    Ref<Image> CountryImage;
    Ref<Text> cityName;
    Ref<Image> lockedIcon;

    /// Takes the name as it is to be shown. `status` other than `next` shows the lock icon.
    void show(std::string name, Sprite sprite, NextFace status = NextFace::next);
    /// The permit's name, in the player's language, and its icon.
    void show(const Permit& permit, NextFace status = NextFace::next);
    /// Marks it as the choice that is being made.
    void setEditing(bool editing);
};

}  // namespace velmora
