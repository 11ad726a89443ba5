/*
 * An AssetsManager is run against a loopback server that hands out a version list and one package.
 * The constructor points the settings at that server before booting, fetched() makes a manager and
 * runs frames until it reports a status, and waitFor() does the same for a later step. Tests
 * change what the server answers through `list` and `list_status`, which the handler reads at each
 * request, so they must be set before the fetch.
 */
#include <fmt/format.h>

#include "content/kit/bundle.h"
#include "content/kit/template_node.h"
#include "core/packages/legacy/assets_manager.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/booted_game.h"
#include "support/loopback_server.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

std::string entry(std::string_view link, std::string_view label) {
    return fmt::format(
        "<AssetType><link>{}</link><version>2</version><changes>new</changes>"
        "<label>{}</label></AssetType>",
        link, label);
}

// The template is stored under the name the list gives as the label, so the package and its entry
// agree.
std::string packageOf(const std::string& name) {
    TemplateNode top(name);
    top.add("RouteClass");
    Bundle bundle;
    bundle.addTemplate(name, top);
    return bundle.zipped();
}

class VersionList : public test::GameTest {
protected:
    VersionList() {
        settings().versionList = server.base() + "/versions.xml";
        settings().contentServers = {server.base()};
        boot();
    }

    /// A manager that has fetched the list, or given up on it.
    AssetsManager& fetched() {
        auto& manager = Object::create("Manager").add<AssetsManager>();
        for (int frame = 0; frame < 4000 && manager.status.empty(); ++frame) {
            std::this_thread::sleep_for(100us);
            runFrames();
        }
        return manager;
    }

    // Running out of rounds is not reported here; the checks that follow the call then fail.
    void waitFor(const AssetsManager& manager, std::string_view step) {
        for (int frame = 0; frame < 4000 && !manager.status.ends_with(step); ++frame) {
            std::this_thread::sleep_for(100us);
            runFrames();
        }
    }

    // Declared ahead of the server, as is the status, because its handler reads both: they exist
    // before it is built and outlive it.
    std::string list = "<ArrayOfAssetType>" + entry("depot.zip", "routes/depot") +
                       entry("evil.zip", "../../../escaped") + entry("abs.zip", "/tmp/escaped") +
                       entry("deep.zip", "a/../../escaped") + "</ArrayOfAssetType>";
    int list_status = 200;
    test::LoopbackServer server{[this](const httplib::Request& request, httplib::Response& reply) {
        if (request.path == "/versions.xml") {
            reply.status = list_status;
            reply.set_content(list, "text/xml");
        } else if (request.path ==
                   "/" + std::string("AssetBundles/Velmora/Android/version_2.4/") + "depot.zip") {
            reply.set_content(packageOf("routes/depot"), "application/zip");
        } else {
            // The list names other archives too, but only the depot package can be had.
            reply.status = 404;
        }
    }};
};

TEST_F(VersionList, LabelsThatLeadOutOfTheCacheAreLeftOut) {
    const AssetsManager& manager = fetched();
    ASSERT_TRUE(manager.isInitialized);
    // Four entries are served and one survives. `a/../../escaped` goes down one folder and up two,
    // so it leaves the cache without starting with dots.
    ASSERT_EQ(manager.online_asset_bundles.size(), 1);
    EXPECT_EQ(manager.online_asset_bundles[0].label, "routes/depot");
    EXPECT_EQ(manager.online_asset_bundles[0].version, 2);
    for (const char* label : {"..", "../x", "/x", "a/../../x", ""})
        EXPECT_FALSE(AssetsManager::cacheFile(label)) << label;
}

TEST_F(VersionList, APackageOfTheListIsDownloadedLoadedAndDeleted) {
    AssetsManager& manager = fetched();
    std::vector<DownloadResultData> results;
    manager.downloadResultEvent.add(
        [&](const DownloadResultData& result) { results.push_back(result); });
    // Index 0 counts in the filtered list, where the depot entry is the only one.
    manager.LoadAsset(0);
    waitFor(manager, "Asset loaded");
    const auto file = data.path() / "assets/developer/routes/depot.assetBundles";
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results[0].success);
    EXPECT_TRUE(files::exists(file));
    EXPECT_TRUE(manager.checkIfExists(0));

    // The second load takes the cached file, so a few frames are enough and no download is waited
    // for.
    manager.LoadAssetFromLocal(0);
    runFrames(10);
    ASSERT_EQ(results.size(), 2);
    EXPECT_TRUE(results[1].success);

    manager.deleteLocalData(0);
    EXPECT_FALSE(files::exists(file));
    // Counted from `assets/developer`, the label `../../../escaped` climbs three folders and would
    // land here, beside the data folder.
    EXPECT_FALSE(exists(data.path().parent_path() / "escaped"));
}

TEST_F(VersionList, AMalformedMissingOrOversizedListNamesNothing) {
    struct Case {
        std::string body;
        int status;
        bool read;
    };
    // `list` is copied into the fourth case before the loop overwrites it, so that body is well
    // formed and only the 404 can fail it. The last body holds a valid entry, and 1 << 20 spaces
    // push it past a mebibyte, so only its length can.
    const std::vector<Case> cases{
        {"<ArrayOfAssetType><AssetType><link>x", 200, true},
        {"{\"not\": \"xml\"}", 200, true},
        {"<Other><AssetType><label>a</label></AssetType></Other>", 200, true},
        {list, 404, false},
        // A list that runs to megabytes is no list of this catalogue's packages.
        {"<ArrayOfAssetType>" + entry("depot.zip", "routes/depot") + std::string(1 << 20, ' ') +
             "</ArrayOfAssetType>",
         200, false}};
    for (const Case& given : cases) {
        // Cut short so that a failure does not print the whole oversized body.
        SCOPED_TRACE(given.body.substr(0, 60));
        list = given.body;
        list_status = given.status;
        const AssetsManager& manager = fetched();
        EXPECT_TRUE(manager.online_asset_bundles.empty());
        // A body that cannot be used still counts as fetched, with no packages, whereas an error
        // status or too long a body does not.
        EXPECT_EQ(manager.isInitialized, given.read);
    }
}

}  // namespace
}  // namespace velmora
