#pragma once

#include "menus/settings/language_selection.h"
#include "theme/node.h"

namespace velmora {

/// Adds the language buttons and their confirmation to a column.
LanguageChoice buildLanguageChoice(theme::Node column);

/// The first-run picker, on a canvas of its own.
LanguageSelection& buildLanguagePicker();

}  // namespace velmora
