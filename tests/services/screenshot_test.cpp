/*
 * Works the screenshot panel with clicks during a real drive and checks the files it leaves on the
 * disk. Saving is tried normally, with the folder blocked and with too little room; sharing is
 * checked through the link it would open.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "platform/graphics/texture.h"
#include "platform/services/links.h"
#include "platform/storage/folders.h"
#include "platform/ui/canvas.h"
#include "services/camera_to_gallery.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

class ScreenshotPanel : public test::DriveTest {
protected:
    // The order matters: a drive needs a planned trip, and the screenshot button is clicked after
    // the pause button has opened its menu.
    void openPanel() {
        planTrip();
        openDrive();
        hand.click("PauseButton");
        hand.click("ScreenshotButton");
        runFrames(3);
    }

    static std::filesystem::path folder() { return folders::userData() / "screenshots"; }
};

TEST_F(ScreenshotPanel, SaveWritesAPictureOfTheDriveWithoutThePauseMenu) {
    openPanel();
    ASSERT_TRUE(Game::hub().screenShot->shown());
    EXPECT_FALSE(test::findShown("PauseDialog")) << "the menu is not in the picture";
    hand.click("SaveButton");
    ASSERT_TRUE(std::filesystem::exists(folder()));
    // A default-built iterator marks the end, so the distance is the number of entries. The folder
    // must exist, or the iterator would throw.
    const auto files = std::distance(std::filesystem::directory_iterator(folder()), {});
    ASSERT_EQ(files, 1);
    const auto file = std::filesystem::directory_iterator(folder())->path();
    EXPECT_EQ(file.extension(), ".png");
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_GT(Picture::decode(bytes).width, 0);
    EXPECT_TRUE(shows("Saved as " + file.filename().string()));
    EXPECT_FALSE(test::findShown("SaveButton")) << "one picture is saved once";

    hand.click("CancelButton");
    EXPECT_FALSE(Game::hub().screenShot->shown());
    EXPECT_EQ(timing::scale(), 1) << "the drive goes on";
}

TEST_F(ScreenshotPanel, AFailedSaveSaysSoAndMayBeTriedAgain) {
    openPanel();
    // The stream is a temporary and closes at once, so a plain file already blocks the folder's
    // path when the click comes.
    std::ofstream(folder()) << "a file where the folder should be";
    hand.click("SaveButton");
    EXPECT_TRUE(shows("The picture could not be saved."));
    EXPECT_TRUE(test::findShown("SaveButton"));
}

TEST_F(ScreenshotPanel, AFullDiskLeavesNoBrokenPicture) {
    openPanel();
    // Made beforehand so that the failure falls on writing the picture, not on creating the
    // folder.
    std::filesystem::create_directories(folder());
    // A file size limit stands in for the full disk: writes past it fail.
    constexpr rlim_t kRoomLeft = 4096;
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error instead.
    const auto was = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = before;
    // Only the soft limit is lowered, since an ordinary process may not raise its hard limit
    // again.
    full.rlim_cur = kRoomLeft;
    setrlimit(RLIMIT_FSIZE, &full);
    hand.click("SaveButton");
    // The limit holds for the whole process, so it is lifted before the checks can write anything,
    // and before the signal gets its old handling back.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, was);

    EXPECT_TRUE(shows("The picture could not be saved."));
    EXPECT_TRUE(std::filesystem::is_empty(folder()));
}

TEST_F(ScreenshotPanel, ShareSavesAndHandsTheFileToTheSystem) {
    std::vector<std::string> opened;
    links::setOpener([&](const std::string& link) { return opened.push_back(link), true; });
    openPanel();
    hand.click("ShareButton");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("file://" + folder().string()));
    EXPECT_TRUE(std::filesystem::exists(opened[0].substr(7)));
    EXPECT_FALSE(test::findShown("ShareButton"));
}

}  // namespace
}  // namespace velmora
