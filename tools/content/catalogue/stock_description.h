#pragma once

#include "content/frame/description.h"
#include "core/packages/package_types.h"

namespace velmora {

/// A file of `content/stock/`: a locomotive, a coach set or a payload. This much of it is shared
/// by the catalogue and the models; each reads the rest that it needs from `source`.
struct StockDescription {
    Description source;
    /// `engine`, `coach` or `payLoad`.
    AssetBundleType kind;
    /// The file's stem.
    std::string key;
    /// Of its package and of its permit.
    int id = 0;
    std::string name;
    bool built_in = false;

    /// Its template: a resource path, and its path inside the package.
    std::string templatePath() const { return "stock/" + key + "/" + key; }
    /// Where its package lies on the mirror, when it is not built in.
    std::string serverLink() const { return "stock/" + key + ".zip"; }
    /// The resource path of the picture on its card, which is always built in.
    std::string picturePath() const { return "pictures/stock/" + key + ".png"; }
};

/// Everything under `content_folder`/stock, by id.
std::vector<StockDescription> readStock(const std::filesystem::path& content_folder);

}  // namespace velmora
