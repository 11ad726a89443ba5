#pragma once

#include "platform/base/enum_names.h"

namespace velmora {

/// Where a package's content lies.
VELMORA_NAMED_ENUM(DownloadState, built_in, not_downloaded, fully_downloaded);

/// The kind of a package, and its slot in the catalogue.
VELMORA_NAMED_ENUM(AssetBundleType, engine, condition, route, payLoad, coach, none);

/// What becomes of a package once its template has been delivered.
enum class BundleType {
    Permanent,  ///< It is closed; the template stays.
    Temporary,  ///< It is closed, and the template goes with it.
    Manual,     ///< Both are kept until `AssetBundleDownload::removeFromMemory`.
};

}  // namespace velmora
