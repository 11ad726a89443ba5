/*
 * Exercises saving through real files: what is left when a writing process is killed or forked,
 * and how preferences and settings react to damaged, held, unreadable or misnamed content. Child
 * processes do the writing that gets cut short, while the parent reads back what they left. The
 * preference cases point folders::setUserData at a folder, change values and then compare the
 * content of preferences.json. That folder is state shared by the preference calls, so the order
 * of switching, setting and flushing matters.
 */
#include "platform/storage/files.h"

#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "platform/assets/content_error.h"
#include "platform/base/random.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "support/engine_test.h"
#include "support/file_rights.h"

namespace velmora {
namespace {

using Storage = test::EngineTest;

TEST_F(Storage, AKilledWriterLeavesTheWholeOldOrTheWholeNewFile) {
    const auto file = data.path() / "record";
    // The two versions differ in length as well as content, so a cut or mixed file can equal
    // neither.
    const Bytes versions[] = {Bytes(300'000, 'a'), Bytes(500'000, 'b')};
    files::write(file, versions[0]);
    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        // Only the child enters this loop, since fork returns 0 there, and it never leaves: i = 1
        // writes the 'b' version, i = 2 the 'a' version, and so on until the kill.
        for (int i = 1; writer == 0; ++i) files::write(file, versions[i % 2]);
        std::this_thread::sleep_for(std::chrono::microseconds(random::range(0, 15'000)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Bytes left = files::read(file, files::kLargestSave);
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << "round " << round;
    }
}

TEST_F(Storage, AProcessForkedAfterASaveStoresItsOwnSaves) {
    const auto file = data.path() / "record";
    files::write(file, asBytes("parent"));
    // Forked while its storing thread is idle: one caught inside an allocator that does not
    // prepare for a fork, as a checking build's, would leave the child's heap locked.
    files::waitUntilStored();
    const pid_t child = fork();
    if (child == 0) {
        files::write(file, asBytes("child"));
        // _exit runs no exit handlers or destructors, so the save has to be waited for here.
        files::waitUntilStored();
        _exit(EXIT_SUCCESS);
    }
    // A child that waited for its parent's storing thread would never end.
    int status = -1;
    // Polls for at most 500 times 10 ms, about five seconds. status stays -1 until the child is
    // reaped, and -1 does not count as a normal exit below, so a hung child fails the test instead
    // of blocking it.
    for (int tick = 0; tick < 500 && waitpid(child, &status, WNOHANG) == 0; ++tick) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (status == -1) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
    EXPECT_EQ(asText(files::read(file, files::kLargestSave)), "child");
}

TEST_F(Storage, PreferencesComeBackAndADamagedFileIsSetAside) {
    const test::TemporaryFolder other;
    files::write(other.path() / "preferences.json", asBytes("{\"count\": "));
    preferences::setInt("count", 3);
    preferences::setString("name", "Торвик");

    // No flush comes before this switch, so the two values have to outlive it by themselves.
    folders::setUserData(other.path());
    EXPECT_EQ(preferences::getInt("count", -1), -1);
    EXPECT_TRUE(files::exists(other.path() / "preferences.json.damaged"));

    folders::setUserData(data.path());
    EXPECT_EQ(preferences::getInt("count"), 3);
    EXPECT_EQ(preferences::getString("name"), "Торвик");
    EXPECT_EQ(preferences::getInt("name", -1), -1);
}

TEST_F(Storage, NestedOrOversizedPreferencesAreSetAsideAndFlatOnesWrittenCompactly) {
    const auto file = data.path() / "preferences.json";
    // Two deep runs of brackets, a list inside an otherwise flat object, and a string that makes
    // the file 8 bytes larger than kLargestSave.
    const std::vector<std::string> damaged{
        std::string(60'000, '[') + std::string(60'000, ']'),
        R"({"a":)" + std::string(2'000, '{') + std::string(2'000, '}') + "}", R"({"a":1,"b":[2]})",
        "{\"a\":\"" + std::string(files::kLargestSave, 'x') + "\"}"};
    const test::TemporaryFolder empty;
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 40));
        files::write(file, asBytes(text));
        folders::setUserData(data.path());
        preferences::setInt("count", 3);
        preferences::flush();
        EXPECT_EQ(asText(files::read(file, files::kLargestSave)), R"({"count":3})");
        EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged"), text.size());
        std::filesystem::remove(file.string() + ".damaged");
        // Leaves for an empty folder and looks up a key there, so that the next round comes back
        // to data.path() from elsewhere.
        folders::setUserData(empty.path());
        preferences::has("count");
    }
}

TEST_F(Storage, HeldPreferencesWaitForAFlushOrTheirRelease) {
    const auto file = data.path() / "preferences.json";
    const auto written = [&]() -> std::string {
        return files::exists(file) ? std::string(asText(files::read(file, files::kLargestSave)))
                                   : "";
    };
    preferences::holdWrites(true);
    preferences::setInt("count", 1);
    preferences::flushAfterFrame();
    EXPECT_EQ(written(), "");
    // The hold stops flushAfterFrame, but an explicit flush still writes.
    preferences::flush();
    EXPECT_EQ(written(), R"({"count":1})");
    preferences::setInt("count", 2);
    preferences::flushAfterFrame();
    EXPECT_EQ(written(), R"({"count":1})");
    // Releasing the hold writes the waiting 2 without a flush.
    preferences::holdWrites(false);
    EXPECT_EQ(written(), R"({"count":2})");
    preferences::setInt("count", 3);
    preferences::flushAfterFrame();
    EXPECT_EQ(written(), R"({"count":3})");
}

TEST_F(Storage, UnreadablePreferencesAreKeptAndNotWritten) {
    test::heedFileModes();
    const auto file = data.path() / "preferences.json";
    files::write(file, asBytes(R"({"count":9})"));
    // Without rights to the file the fallback is returned, and the later flush must leave the 9 in
    // place, though a file can be replaced through its folder whatever its own mode.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    EXPECT_EQ(preferences::getInt("count", -1), -1);
    preferences::setInt("count", 3);
    preferences::flush();
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(asText(files::read(file, files::kLargestSave)), R"({"count":9})");
}

TEST_F(Storage, ABadSettingIsNamed) {
    const auto file = data.path() / "settings.json";
    files::write(file, asBytes("{ // A comment.\n \"offline\": true }"));
    EXPECT_TRUE(Settings::read(file).offline);
    EXPECT_EQ(Settings::read(file).contentServers, Settings::defaults().contentServers);

    for (const std::string entry : {"offline", "contentServers", "oflfine"}) {
        files::write(file, asBytes("{\"" + entry + "\": []}"));
        EXPECT_THAT([&] { Settings::read(file); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(entry)));
    }
    // A content server is reached on the web, or in a folder of this machine.
    for (const std::string server : {"ftp://mirror.example.org", "gopher://x", "mirror"}) {
        // The raw string ends with an opening quote, so "mirror" closes the list as , "mirror"]}.
        // The bad server follows a good one, and the message has to name the bad one.
        files::write(
            file, asBytes(R"({"contentServers": ["https://a.example.org", ")" + server + "\"]}"));
        EXPECT_THAT([&] { Settings::read(file); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(server)));
    }
    files::write(file, asBytes(R"({"contentServers": ["https://a", "http://b", "file:///c"]})"));
    EXPECT_EQ(Settings::read(file).contentServers.size(), 3);
}

}  // namespace
}  // namespace velmora
