#pragma once

#include "theme/theme.h"

namespace velmora {

struct Thumbnail {
    /// Takes the room that is left in its card.
    theme::Node frame;
    theme::Node picture;
};

/// The picture of a locomotive, coach or station card.
Thumbnail thumbnail(theme::Node card);

}  // namespace velmora
