/*
 * Tells whether a package can be used without a download, and where its cache file lies.
 */
#include "core/packages/asset_bundle_class.h"

#include "core/packages/asset_bundle_download.h"
#include "platform/assets/component_type.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace velmora {

VELMORA_COMPONENT(AssetBundleClass);

bool AssetBundleClass::isPresent() const {
    return isBuiltIn() || AssetBundleDownload::checkIfLocal(*this);
}

std::optional<std::filesystem::path> AssetBundleClass::cacheFile() const {
    // No separator is added: "routes/" and "north" give "assets/routes/north.assetBundles", while
    // "routes" would give "routesnorth".
    return files::inside(folders::userData() / "assets",
                         local_link + asset_name + std::string(kFileSuffix));
}

}  // namespace velmora
