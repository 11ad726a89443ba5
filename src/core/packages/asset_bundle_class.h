#pragma once

#include <filesystem>

#include "core/packages/package_types.h"
#include "platform/base/fields.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace velmora {

/// Describes one content package. It lives with the catalogue.
class AssetBundleClass : public Component {
public:
    static constexpr std::string_view kFileSuffix = ".assetBundles";

    DownloadState downloadState = DownloadState::built_in;
    AssetBundleType assetType = AssetBundleType::none;
    int id = 0;
    /// The permit that unlocks it, or 0.
    int PermitId = 0;
    /// Its path on the content server.
    std::string server_link;
    /// The resource path of a built-in package, or the cache sub-folder of a downloaded one.
    std::string local_link;
    /// The template inside it, and the stem of its cache file.
    std::string asset_name;
    Sprite ThumbnailImage;
    float file_size = 0;  ///< megabytes
    VELMORA_FIELDS(AssetBundleClass, downloadState, assetType, id, PermitId, server_link,
                   local_link, asset_name, ThumbnailImage, file_size);

    bool isBuiltIn() const { return downloadState == DownloadState::built_in; }
    /// Built in or cached, so usable without a download.
    bool isPresent() const;
    /// Nothing when the catalogue's names would lead out of the cache folder.
    std::optional<std::filesystem::path> cacheFile() const;
};

}  // namespace velmora
