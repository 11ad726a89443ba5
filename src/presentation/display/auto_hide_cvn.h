#pragma once

#include "driving/controls/auto_hide.h"

namespace velmora {

/// The camera bar's way of sliding to the left edge. It hides only where the stored preference
/// "gameplay3" asks for it; otherwise it takes itself away, and the bar stays in view.
class AutoHideCVN : public AutoHide {
public:
    AutoHideCVN() { edge = Edge::Left; }

private:
    void Start() override;
};

}  // namespace velmora
