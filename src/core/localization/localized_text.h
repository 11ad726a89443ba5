#pragma once

#include "platform/base/fields.h"
#include "platform/scene/component.h"

namespace velmora {

/// Binds the `Text` on its object to one localisation key, through every change of language.
class LocalizedText : public Component {
public:
    std::string key;
    VELMORA_FIELDS(LocalizedText, key);

    /// Shows the key's text in the current language.
    void Language();

private:
    void Start() override;
};

}  // namespace velmora
