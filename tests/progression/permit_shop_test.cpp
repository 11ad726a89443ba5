/*
 * Drives the permit shop from the menu: choosing a square, buying, downloading, deleting and going
 * back. Packages come from a small HTTP server that runs on its own thread inside the test and can
 * be told to fail. The fixture points the game at that server before boot, and the single action
 * button is followed through Unlock, Download and Delete. Saved states are read back from disk, so
 * a failed download can be shown to cost nothing.
 */
#include <httplib.h>

#include "core/packages/asset_installer.h"
#include "core/saves/save_text_file.h"
#include "menus/career/career_screen_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "progression/permits/shop/permit_screen_controller.h"
#include "support/menu_fixture.h"

namespace velmora {
namespace {

using test::findShown;
using test::shownText;

constexpr int kCabLight = 202;
constexpr int kRoundTrip = 212;
constexpr int kHeron = 102;
constexpr int kWren = 104;

/// Serves the content mirror on loopback, or answers every request with an error while gone.
class Mirror {
public:
    Mirror() {
        server.set_mount_point("/", folders::mirror().string());
        // Runs before each request. Unhandled lets the mounted folder answer; Handled sends the
        // 503 as it stands.
        server.set_pre_routing_handler([this](const auto&, auto& reply) {
            std::this_thread::sleep_for(delay.load());
            if (!gone) return httplib::Server::HandlerResponse::Unhandled;
            reply.status = 503;
            return httplib::Server::HandlerResponse::Handled;
        });
        // The system picks a free port, so runs side by side do not collide. Binding comes before
        // the thread starts, so the number is known once the constructor is done.
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Makes the listening call return. The thread, declared after the server, is then joined
    // before the server is destroyed.
    ~Mirror() { server.stop(); }

    // Atomic because the test writes it while the server's thread reads it.
    std::atomic<bool> gone = false;
    /// Before each answer, so that a download can be seen under way.
    std::atomic<std::chrono::milliseconds> delay{std::chrono::milliseconds(300)};
    int port = 0;

private:
    httplib::Server server;
    std::jthread serving;
};

class PermitShopTest : public test::MenuTest {
protected:
    PermitShopTest() {
        // The mirror is a member and so is already listening when this body runs; its port is
        // valid here.
        settings().contentServers = {fmt::format("http://127.0.0.1:{}", mirror.port)};
        boot();
        permits().purchaseCompleted.add([this] { ++purchases; });
    }

    // Opens the shop from the main menu and picks the permit's category tab and then its square,
    // since the grid shows one category at a time.
    void openShopOn(int permit_id) {
        const Ref<Permit> permit = permits().GetPermit(permit_id);
        hand.click("Permits");
        ASSERT_EQ(currentScreen(), ScreenNames::permit);
        hand.click(std::string(nameOf(permit->permitCategory)) + "Tab");
        hand.click("Squares/" + permit->name());
    }
    // Caption and value are joined by a space, so an action without a value ends in one, as in
    // "Unlock ".
    static std::string action() {
        return shownText("Action/Caption") + " " + shownText("Action/Value");
    }
    static bool actionEnabled() { return findShown("Action")->component<Button>()->interactable; }
    static PermitState savedState(int id) {
        StoredPermitData stored;
        SaveTextFile::LoadData(SaveGameEnum::PermitData, stored);
        return std::ranges::find(stored.allPermitState, id, &PermitSaveData::permit_id)->state;
    }

    /// Game time all but stands still while the bytes come, so that no stall is seen.
    void waitForDownload() {
        // Bytes arrive in real time while frames run on game time. At normal speed the wait could
        // look like a stalled download and be given up.
        timing::setScale(0.001f);
        while (MainController::assetInstaller->downloadstate == AssetDownloadState::Downloading) {
            // Gives the download some real time between frames instead of spinning.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            runFrames();
        }
        timing::setScale(1);
        runFrames();
    }

    Mirror mirror;
    int purchases = 0;
};

TEST_F(PermitShopTest, AGemPermitIsBoughtOnceAndOnlyWithinReach) {
    openShopOn(kRoundTrip);
    EXPECT_EQ(action(), "Unlock ");
    EXPECT_FALSE(actionEnabled()) << "level 3 is out of reach";

    hand.click("Squares/Cab Light");
    EXPECT_EQ(action(), "Unlock · 1 GEM");
    EXPECT_TRUE(findShown("Detail/Gems"));
    hand.click("Action");
    EXPECT_EQ(profile().availableGems, 2);
    EXPECT_EQ(savedState(kCabLight), PermitState::purchased);
    EXPECT_TRUE(findShown("Detail/Owned"));
    EXPECT_FALSE(findShown("Detail/Gems")) << "what it took means nothing once owned";
    EXPECT_FALSE(findShown("Detail/DriverLevel"));
    EXPECT_TRUE(findShown("Detail/Sequence")->component<AudioSource>()->isPlaying())
        << "the unlock chime";
    EXPECT_FALSE(findShown("Action")) << "built in, so there is nothing to download";
    EXPECT_EQ(purchases, 1);

    // Leaves the shop with another category and square chosen, so that reopening it has something
    // to restore.
    click({"LocoTab", "Squares/Heron D2"});
    hand.pressEscape();
    EXPECT_EQ(currentScreen(), ScreenNames::mainmenu);
    hand.click("Permits");
    EXPECT_EQ(PermitController::currentPermitID, kHeron) << "the category and square last chosen";
}

TEST_F(PermitShopTest, AStoredSquareThatTheGridNoLongerHasSelectsNothing) {
    preferences::setInt("lastClickedPermitCategory", static_cast<int>(PermitCategory::Loco));
    // A number that fits no square of the grid, as an older save might hold.
    preferences::setInt("lastClickedPermit2", 99);
    // Set beforehand so that a selection made on opening would show as a change.
    PermitController::currentPermitID = kCabLight;
    hand.click("Permits");
    EXPECT_EQ(PermitController::currentPermitID, kCabLight);
    EXPECT_FALSE(findShown("Detail/Content"));
    // Opening the shop does not overwrite the stored choice, even though it matched nothing.
    EXPECT_EQ(preferences::getInt("lastClickedPermit2"), 99);

    hand.click("Squares/Heron D2");
    EXPECT_EQ(PermitController::currentPermitID, kHeron);
    EXPECT_TRUE(findShown("Detail/Content"));
}

TEST_F(PermitShopTest, ADownloadThatFailsLosesNothingAndTheNextOneCanBeDeleted) {
    profile().driverLevel = 9;
    profile().availableGems = 5;
    openShopOn(kWren);
    hand.click("Action");
    ASSERT_EQ(permits().GetPermit(kWren)->state, PermitState::purchased);
    // The size follows the word, so only the first nine characters are compared.
    EXPECT_EQ(action().substr(0, 9), "Download ");

    mirror.gone = true;
    hand.click("Action");
    EXPECT_TRUE(findShown("Downloading"));
    // Pressed while the mirror still holds back its answer; leaving now would abandon a download
    // in progress.
    hand.pressEscape();
    EXPECT_EQ(currentScreen(), ScreenNames::permit) << "Back waits for the download";
    waitForDownload();
    EXPECT_TRUE(shows("No Internet Connection"));
    EXPECT_EQ(action().substr(0, 9), "Download ") << "offered again";
    EXPECT_EQ(savedState(kWren), PermitState::purchased);
    // The 5 gems less the price of 4. The failure neither charges again nor gives anything back.
    EXPECT_EQ(profile().availableGems, 1);

    hand.click("Okay");
    mirror.gone = false;
    hand.click("Action");
    EXPECT_THAT(shownText("Downloading/PackageName"), testing::HasSubstr("Wren"));
    waitForDownload();
    const Ref<AssetBundleClass> package = catalogue().GetAssetFromID(kWren);
    EXPECT_TRUE(package->isPresent());
    EXPECT_FALSE(findShown("Downloading"));
    EXPECT_EQ(action(), fmt::format("Delete · {:.1f} MB", package->file_size));

    // Deletes the file, not the permit: the button goes back to Download, with no second purchase.
    hand.click("Action");
    EXPECT_FALSE(package->isPresent());
    EXPECT_EQ(action().substr(0, 9), "Download ");
    EXPECT_EQ(purchases, 1);
}

TEST_F(PermitShopTest, FromTheCareerItKeepsTheCareerPanelAndReturnsThere) {
    click({"Career", "PermitsTab"});
    ASSERT_EQ(currentScreen(), ScreenNames::permit);
    EXPECT_TRUE(findShown("YellowBG"));
    EXPECT_TRUE(findShown("CareerPanel/DriverTab"));
    hand.pressEscape();
    EXPECT_EQ(currentScreen(), ScreenNames::career);

    // The driver tab of the borrowed career panel leads out of the shop and straight to the
    // profile page of the career screen.
    click({"PermitsTab", "CareerPanel/DriverTab"});
    EXPECT_EQ(currentScreen(), ScreenNames::career);
    EXPECT_EQ(menuFrame().screen<CareerScreenController>(ScreenNames::career).subScreen(),
              CareerSubScreenNames::profile);
}

}  // namespace
}  // namespace velmora
