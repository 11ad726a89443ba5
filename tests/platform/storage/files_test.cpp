#include "platform/storage/files.h"

#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "platform/assets/content_error.h"
#include "platform/base/random.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using Storage = test::EngineTest;

TEST_F(Storage, AKilledWriterLeavesTheWholeOldOrTheWholeNewFile) {
    const auto file = data.path() / "record";
    const Bytes versions[] = {Bytes(300'000, 'a'), Bytes(500'000, 'b')};
    files::write(file, versions[0]);
    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        for (int i = 1; writer == 0; ++i) files::write(file, versions[i % 2]);
        std::this_thread::sleep_for(std::chrono::microseconds(random::range(0, 15'000)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Bytes left = files::read(file);
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << "round " << round;
    }
}

TEST_F(Storage, PreferencesComeBackAndADamagedFileIsSetAside) {
    const test::TemporaryFolder other;
    files::write(other.path() / "preferences.json", asBytes("{\"count\": "));
    preferences::setInt("count", 3);
    preferences::setString("name", "Торвик");

    folders::setUserData(other.path());
    EXPECT_EQ(preferences::getInt("count", -1), -1);
    EXPECT_TRUE(files::exists(other.path() / "preferences.json.damaged"));
    expected_errors = 1;

    folders::setUserData(data.path());
    EXPECT_EQ(preferences::getInt("count"), 3);
    EXPECT_EQ(preferences::getString("name"), "Торвик");
    EXPECT_EQ(preferences::getInt("name", -1), -1);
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
}

}  // namespace
}  // namespace velmora
