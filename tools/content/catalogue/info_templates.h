#pragma once

#include "content/catalogue/catalogue.h"

namespace velmora {

/// Adds the built-in copy of the catalogue: its root, the root's descriptor and the five info
/// objects. The sizes of packages are read from the mirror.
void addInfoTemplates(const Catalogue& catalogue, const ContentFolders& folders, Bundle& bundle);

}  // namespace velmora
