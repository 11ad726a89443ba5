#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// Binds the `Text` on its object to one localisation key.
class LocalizedText : public Component {
public:
    std::string key;

    VELMORA_FIELDS(LocalizedText, key);
};

}  // namespace velmora
