/*
 * Downloads, installs and loads asset packages against a small HTTP server that runs inside the
 * test and can be told to misbehave. A test describes packages, puts them in the installer's queue
 * and runs frames until the installer stops, then looks at the cache folder, the popups and the
 * queue. The server answers on its own thread, and its fault setting is shared with the test. The
 * last tests skip the network and load packages straight from the cache.
 */
#include <httplib.h>

#include "content/frame/job.h"
#include "content/kit/bundle.h"
#include "content/kit/template_node.h"
#include "core/packages/asset_bundle_download.h"
#include "core/packages/asset_installer.h"
#include "platform/net/web_request.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/booted_game.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kNoConnection = "No Internet Connection";
constexpr std::string_view kServersBusy = "Our servers might be Busy, please try later";

// The ways in which the server can fail. cut and stall both send half of the package, but cut then
// drops the connection while stall keeps it open in silence.
enum class Fault { none, missing, cut, stall, garbage, bad_template };

// Builds a zipped package whose top node has the package's name and one component. Passing another
// component makes a package that is a sound zip but has unacceptable content.
std::string packageOf(const std::string& name, const char* component = "RouteClass") {
    TemplateNode top(name);
    top.add(component);
    Bundle bundle;
    bundle.addTemplate(name, top);
    return bundle.zipped();
}

/// Serves, on loopback, a package of any name that is asked for.
class ContentServer {
public:
    explicit ContentServer(std::unique_ptr<httplib::Server> listener)
        : server(std::move(listener)) {
        // The pattern's one group catches the name without ".zip", and that is what answer()
        // receives.
        server->Get(
            R"(/AssetBundles/Velmora/Android/version_2\.4/(\w+)\.zip)",
            [this](const auto& request, auto& reply) { answer(request.matches[1], reply); });
        // The system picks a free port. Binding happens before the thread starts, so the port is
        // known as soon as the constructor returns.
        port = server->bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }
    // The fault is cleared first, because a stalled answer loops until it changes and would keep
    // the serving thread from ending. stop() then makes the listening call return.
    ~ContentServer() {
        fault = Fault::none;
        server->stop();
    }

    // Atomic because the test's thread sets it while the server's thread reads it, even in the
    // middle of an answer.
    std::atomic<Fault> fault = Fault::none;
    int port = 0;

private:
    void answer(const std::string& name, httplib::Response& reply) {
        const std::string zip =
            fault == Fault::bad_template ? packageOf(name, "Virus") : packageOf(name);
        // The name "absent" always gets a 404, so one package in a queue can fail while its
        // neighbours are served.
        if (fault == Fault::missing || name == "absent") {
            reply.status = 404;
        } else if (fault == Fault::cut || fault == Fault::stall) {
            // The full size is announced but half is sent, so the client knows that the rest is
            // missing. The zip is captured by copy because this function runs after answer() has
            // returned.
            reply.set_content_provider(zip.size(), "application/zip",
                                       [=, this](auto, auto, auto& sink) {
                                           sink.write(zip.data(), zip.size() / 2);
                                           while (fault == Fault::stall)
                                               std::this_thread::sleep_for(1ms);
                                           // Returning false breaks the transfer off, for a cut at
                                           // once and for a stall when the fault is lifted.
                                           return false;
                                       });
        } else {
            // The garbage comes with a success status, as from a login page that stands in front
            // of a network, so the status alone does not give it away.
            reply.set_content(fault == Fault::garbage ? "<html>Log in</html>" : zip,
                              "application/zip");
        }
    }

    std::unique_ptr<httplib::Server> server;
    // Declared after the server so that it is destroyed first: its destructor joins the thread
    // before the server that the thread uses goes away.
    std::jthread serving;
};

// Makes an HTTPS server whose certificate is signed with its own key, with the subject as its own
// issuer, so no known authority vouches for it.
std::unique_ptr<httplib::Server> selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, asBytes("127.0.0.1").data(), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead, so the dates give no ground for refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The TLS context takes its own references to the certificate and the key, so both may be
    // released here on return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

class Packages : public test::GameTest {
protected:
    // The server member is already listening when this body runs, so its port can go into the
    // settings. That must come before boot(), while the listeners must come after it, when the
    // installer and the loader exist.
    Packages() {
        settings().contentServers = {fmt::format("http://127.0.0.1:{}", server.port)};
        boot();
        installer().installEnded.add([this] { ++installs_ended; });
        loader().downloadResultEvent.add([this](const auto& result) { results.push_back(result); });
    }

    static AssetInstaller& installer() { return *MainController::assetInstaller; }
    static AssetBundleDownload& loader() { return *MainController::assetBundleDownload; }

    // Makes the catalogue entry of a package that is not yet downloaded, with ids counting up from
    // 9001. The name gives both the file asked of the server and the file in the cache,
    // "assets/test/<name>.assetBundles".
    Ref<AssetBundleClass> describe(const std::string& name) {
        auto& package = Object::create(name).add<AssetBundleClass>();
        package.downloadState = DownloadState::not_downloaded;
        package.id = ++last_id;
        package.server_link = name + ".zip";
        package.local_link = "test/";
        package.asset_name = name;
        return package;
    }

    /// Game time all but stands still, unless it is a stall that is waited for: a slow machine
    /// must not pass for a stalled server.
    void install() {
        // At a scale of 0.001, twelve seconds of game time would take over three hours, so a time
        // limit cannot run out by accident.
        timing::setScale(server.fault == Fault::stall ? 1 : 0.001f);
        installer().Install_Asset();
        while (installer().downloadstate == AssetDownloadState::Downloading) {
            std::this_thread::sleep_for(200us);
            runFrames();
        }
        timing::setScale(1);
        runFrames();
    }

    // Installs a package that must fail, checks that nothing was written and that the package is
    // still queued, then lets the caller repair the cause and installs the same queue again. An
    // empty popup text means that neither message may be shown.
    void expectFailureThenRetry(std::string_view popup, const std::function<void()>& mend) {
        const Ref<AssetBundleClass> package = describe("depot");
        installer().assetList = {package};
        install();
        EXPECT_FALSE(exists(data.path() / "assets"));
        EXPECT_EQ(package->downloadState, DownloadState::not_downloaded);
        EXPECT_EQ(installer().assetList.size(), 1u);
        for (const auto text : {kNoConnection, kServersBusy}) EXPECT_EQ(shows(text), text == popup);

        mend();
        install();
        EXPECT_TRUE(package->isPresent());
        // A failed install also raises the event, hence two.
        EXPECT_EQ(installs_ended, 2);
    }

    ContentServer server{std::make_unique<httplib::Server>()};
    std::vector<DownloadResultDataNew> results;
    int installs_ended = 0;
    int last_id = 9000;
};

TEST_F(Packages, QueueInstallsLastToFirstAndStopsAtAFailure) {
    const auto first = describe("first"), absent = describe("absent"), last = describe("last");
    installer().assetList = {first, absent, last};
    install();
    EXPECT_EQ(
        asText(files::read(data.path() / "assets/test/last.assetBundles", files::kLargestSave)),
        packageOf("last"));
    EXPECT_EQ(last->downloadState, DownloadState::fully_downloaded);
    EXPECT_FALSE(results.at(0).asset) << "an install keeps nothing in memory";
    EXPECT_FALSE(first->isPresent());
    // The queue is worked from its back: "last" is installed and removed, "absent" fails and
    // stays, and "first" is never reached.
    EXPECT_THAT(installer().assetList, testing::ElementsAre(first, absent));
    EXPECT_EQ(installs_ended, 1);
}

using MirrorFolder = test::GameTest;

TEST_F(MirrorFolder, ServesPackagesFromWhereTheContentToolPutsThem) {
    const test::TemporaryFolder mirror;
    settings().contentServers = {fileUrl(mirror.path())};
    boot();
    AssetBundleClass& route = catalogue().routeMap().packageOf(1);
    // The file goes where pathOnMirror() says, so the test ties the content tool's layout to the
    // address that the installer asks for.
    files::write(mirror.path() / pathOnMirror(route.server_link),
                 asBytes(packageOf(route.asset_name)));
    MainController::assetInstaller->assetList = {route};
    MainController::assetInstaller->Install_Asset();
    EXPECT_TRUE(runUntil([&] { return route.isPresent(); }, 1));
}

struct FaultCase {
    const char* name;
    Fault fault;
    std::string_view popup;

    friend void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }
};

class FailedInstall : public Packages, public testing::WithParamInterface<FaultCase> {};

TEST_P(FailedInstall, LeavesNothingBehindAndARetryWorks) {
    server.fault = GetParam().fault;
    const float start = timing::now();
    expectFailureThenRetry(GetParam().popup, [&] {
        // Runs between the failure and the retry, while the fault is still set. A stall must have
        // used up more than 12 seconds of game time, and the other faults less.
        EXPECT_EQ(timing::now() - start > 12, server.fault == Fault::stall);
        server.fault = Fault::none;
    });
}

// The last two arrive complete and are refused for their content, so neither the connection
// message nor the busy one fits.
INSTANTIATE_TEST_SUITE_P(Packages, FailedInstall,
                         testing::Values(FaultCase{"NotFound", Fault::missing, kNoConnection},
                                         FaultCase{"Cut", Fault::cut, kNoConnection},
                                         FaultCase{"Stall", Fault::stall, kServersBusy},
                                         FaultCase{"Garbage", Fault::garbage, ""},
                                         FaultCase{"BadTemplate", Fault::bad_template, ""}));

TEST_F(Packages, UntrustedCertificateIsRefused) {
    const ContentServer impostor(selfSignedServer());
    // A client that skips verification gets an answer, so the failure below comes from the
    // certificate and not from a dead server.
    httplib::SSLClient credulous("127.0.0.1", impostor.port);
    credulous.enable_server_certificate_verification(false);
    ASSERT_TRUE(credulous.Get("/")) << "the server itself works";

    // A copy of the working links, put back as the repair before the retry.
    const auto trusted = catalogue().serverLinks;
    catalogue().serverLinks = {fmt::format(
        "https://127.0.0.1:{}/AssetBundles/Velmora/Android/version_2.4/", impostor.port)};
    expectFailureThenRetry(kNoConnection, [&] { catalogue().serverLinks = trusted; });
}

TEST_F(Packages, CachePathsNeverLeaveTheCacheFolder) {
    const auto outside = data.path() / "depot.assetBundles";
    files::write(outside, asBytes("not ours"));
    // Both links lead to the file outside: "../" climbs out of the cache folder, and an absolute
    // path replaces the folder it is joined to.
    for (const std::string& link : {std::string("../"), data.path().string() + "/"}) {
        const auto package = describe("depot");
        package->local_link = link;
        installer().assetList = {package};
        install();
        EXPECT_FALSE(results.back().success);
        EXPECT_FALSE(package->isPresent());
        // Deleting must refuse such a path as well, or it would remove a file that is not part of
        // the cache.
        AssetBundleDownload::deleteLocalData(*package);
        EXPECT_EQ(asText(files::read(outside, files::kLargestSave)), "not ours");
    }
}

TEST_F(Packages, KeptPackageServesEveryLoadUntilItIsReleased) {
    const auto package = describe("depot");
    files::write(*package->cacheFile(), asBytes(packageOf("depot")));
    int completed = 0;
    loader().DownloadResultCompletedEvent.add([&] { ++completed; });
    // Both loads are asked for before a frame runs. They must share one asset, and the completed
    // event comes once for the two of them.
    loader().loadFromLocal(package, BundleType::Manual);
    loader().loadFromLocal(package, BundleType::Manual);
    runFrames(10);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].asset->name, "depot");
    EXPECT_EQ(results[0].asset, results[1].asset);
    EXPECT_EQ(completed, 1);

    loader().removeFromMemory();
    // The result does not keep the asset alive: once the loader lets go, the reference reads as
    // empty.
    EXPECT_FALSE(results[0].asset);
}

TEST_F(Packages, DamagedCacheFileIsDeletedSoThatTheShopOffersItAgain) {
    const auto package = describe("depot");
    package->downloadState = DownloadState::fully_downloaded;
    // The first 60 bytes of a zip lack the directory at its end, so the file cannot be opened.
    files::write(*package->cacheFile(), asBytes(packageOf("depot").substr(0, 60)));
    loader().loadFromLocal(package, BundleType::Manual);
    runFrames(2);
    EXPECT_FALSE(results.at(0).success);
    EXPECT_FALSE(package->isPresent());
    EXPECT_EQ(package->downloadState, DownloadState::not_downloaded);
}

}  // namespace
}  // namespace velmora
