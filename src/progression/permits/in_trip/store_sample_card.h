#pragma once

#include "platform/scene/component.h"
#include "theme/node.h"

namespace velmora {

class Button;
class Image;
class Permit;
class Text;

/// A card that offers one permit for its price, in the drive's purchase panel and in the
/// debriefing. Its claim part goes once the permit is owned.
class StoreSampleCard : public Component {
public:
    Ref<Text> value;
    Ref<Text> price;
    Ref<Text> category;
    Ref<Image> icon;
    Ref<Image> currency;
    Ref<Button> button;
    Ref<Object> claim;
    Ref<Permit> p;

    /// Name, category and picture of the permit; the price is left to the caller.
    void show(Ref<Permit> permit);
};

StoreSampleCard& buildStoreSampleCard(theme::Node parent, std::string name, float width);

}  // namespace velmora
