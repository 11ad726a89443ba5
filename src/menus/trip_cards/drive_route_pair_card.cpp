/*
 * Fills a summary card and colours its background while its choice is being made. The permit
 * overload only looks up the name and icon and passes them on.
 */
#include "menus/trip_cards/drive_route_pair_card.h"

#include "core/localization/localization_manager.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/permits/permit.h"
#include "theme/palette.h"

namespace velmora {

void DriveRoutePairCard::show(std::string name, Sprite sprite, NextFace status) {
    cityName->text = std::move(name);
    CountryImage->sprite = std::move(sprite);
    // Every face other than `download` gets the lock sprite, even `next`, for which the following
    // line hides the icon.
    lockedIcon->sprite = status == NextFace::download ? "download" : "lock";
    lockedIcon->object().setActive(status != NextFace::next);
    // Filling a hidden card also brings it into view.
    object().setActive(true);
}

void DriveRoutePairCard::show(const Permit& permit, NextFace status) {
    show(LocalizationManager::GetLocalizedValue(permit.name()), permit.icon, status);
}

void DriveRoutePairCard::setEditing(bool editing) {
    background->color = editing ? theme::kSelected : theme::kUnselected;
}

}  // namespace velmora
