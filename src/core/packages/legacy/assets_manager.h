#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

class AssetBundleClass;

/// One entry of the XML list of package versions.
struct AssetType {
    std::string link;
    int version = 0;
    std::string changes;
    /// The package's template, and the name of its cache file.
    std::string label;
};

/// How one of the manager's jobs ended.
struct DownloadResultData {
    Ref<Object> asset;
    bool success = false;
    int id = -1;
};

/// The developer panel's package manager: it reads a list of package versions, and downloads,
/// loads and deletes the packages that it names through the game's loader, into a folder of their
/// own in the cache. It lives as long as the panel.
class AssetsManager : public Component {
public:
    static constexpr std::string_view kStoredList = "XMLString";

    std::string online_XML_URL;
    std::vector<AssetType> current_asset_bundles;
    std::vector<AssetType> online_asset_bundles;
    std::string localXML = "<ArrayOfAssetType />";
    bool isInitialized = false;
    std::string status;
    int percentage = 0;
    Event<DownloadResultData> downloadResultEvent;

    /// The entries of a list; one whose label would lead out of the cache folder is left out.
    static std::vector<AssetType> parse(std::string_view xml);
    /// Where the package of that label is cached; nothing for a label that leads outside.
    static std::optional<std::filesystem::path> cacheFile(const std::string& label);

    /// Fetches the online list.
    void downloadWhatsRequired();
    void LoadAsset(int i);
    void LoadAssetFromLocal(int i);
    bool checkIfExists(int i) const;
    void deleteLocalData(int i);

private:
    void Awake() override;
    void Start() override;
    Routine fetchList();
    Ref<AssetBundleClass> packageOf(int i);
    void report(int i, Ref<Object> asset, bool success);

    std::vector<Ref<AssetBundleClass>> packages;
    int running = -1;
    bool from_web = false;
};

}  // namespace velmora
