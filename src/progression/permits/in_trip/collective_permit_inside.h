#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "theme/node.h"

namespace velmora {

class Permit;
class StoreSampleCard;
class Text;

/// The purchase panel of the pause menu: the permits on offer, each with its price, beside the
/// player's gems, coins and level. It lives in the hub's pause menu, for one drive.
class CollectivePermitInside : public Component {
public:
    Ref<Object> container;
    Ref<Object> parent;
    Ref<Text> gems;
    Ref<Text> level;
    Ref<Text> credits;
    std::vector<Ref<StoreSampleCard>> cardsList;
    /// What the panel offers, in order.
    std::vector<Ref<Permit>> offered;

    void layOut(theme::Node screen);
    /// Fills the panel with the permits of `offered`.
    void Init();
    void Purchase(std::size_t k);
    /// Hides the claims of what is owned now, and shows the balances.
    void refresh();
};

}  // namespace velmora
