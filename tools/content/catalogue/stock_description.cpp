/*
 * Loads every JSON file under the three stock folders into one list, taking the kind from the
 * folder and the key from the file name, then orders it by id.
 */
#include "content/catalogue/stock_description.h"

#include <algorithm>

#include "content/frame/source_files.h"

namespace velmora {

std::vector<StockDescription> readStock(const std::filesystem::path& content_folder) {
    constexpr std::pair<std::string_view, AssetBundleType> kFolders[] = {
        {"locomotives", AssetBundleType::engine},
        {"coaches", AssetBundleType::coach},
        {"payloads", AssetBundleType::payLoad}};

    std::vector<StockDescription> stock;
    for (const auto& [folder, kind] : kFolders) {
        for (const auto& path : filesIn(content_folder / "stock" / folder, ".json")) {
            const Description file = Description::load(path);
            // These three reads have no fallback, so a file that leaves one out stops the whole
            // load with an error that names it.
            stock.push_back({file, kind, path.stem(), file.get<int>("id"),
                             file.get<std::string>("name"), file.get<bool>("built_in")});
        }
    }
    std::ranges::sort(stock, {}, &StockDescription::id);
    return stock;
}

}  // namespace velmora
