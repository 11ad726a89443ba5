/*
 * Builds the card for one permit and fills in what depends on the permit alone.
 * `buildStoreSampleCard` makes the widgets and links them to the component, so `show` can only
 * follow it; the caller then sets price and currency.
 */
#include "progression/permits/in_trip/store_sample_card.h"

#include "core/localization/localization_manager.h"
#include "platform/scene/object.h"
#include "progression/permits/permit.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

void StoreSampleCard::show(Ref<Permit> permit) {
    p = permit;
    value->text = permit->title();
    category->text = LocalizationManager::GetLocalizedValue(nameOf(permit->permitCategory));
    icon->sprite = permit->picture();
    // Blank until the caller sets a price, so a card that is shown again never keeps the last
    // permit's.
    price->text = "";
    currency->object().setActive(false);
}

StoreSampleCard& buildStoreSampleCard(Node parent, std::string name, float width) {
    const Node sheet = card(parent, std::move(name)).width(width).asColumn(10).padding(20);
    auto& made = sheet.add<StoreSampleCard>();
    const Node frame = box(sheet, "PictureFrame", kNavy, kRadius * 0.6f).flex();
    const Node image = picture(frame, "Picture").color(kWhite);
    image.get<Image>().largest_icon = 120;
    made.icon = image;
    made.category = text(sheet, "Category", Role::Caption);
    made.value = text(sheet, "Name", Role::Heading).height(52);
    const Node claim = button(sheet, "Claim", "BUY").color(kGreen).flat();
    made.button = claim;
    // Button and claim are the same object, and the price row is built inside it. Hiding the claim
    // of an owned permit therefore removes the button, price and currency at once.
    made.claim = claim;
    const Node cost = row(claim, "Cost", 6);
    made.currency = icon(cost, "diamond", 36).color(kWhite);
    made.price = text(cost, "Price", Role::Action);
    return made;
}

}  // namespace velmora
