/*
 * Reads text records in which semicolons part the records and bars the fields, first directly and
 * then through requests to a loopback server. Each fetch creates a new component, runs frames
 * until the server has counted a request and the records have had time to arrive, and returns what
 * the event handed on. The server's handler reads the answer's body and status from the fixture,
 * so a test sets them before it fetches.
 */
#include "services/coming_soon_feature.h"

#include "platform/scene/object.h"
#include "platform/storage/settings.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

TEST(ComingSoonRecord, KeysAreFoundInAnyOrderAndTheLastValueRunsToTheEnd) {
    struct Case {
        std::string_view record;
        ComingSoonData expected;
    };
    // In the second case the credits end at the bar, and the ID, now last, runs to the end of the
    // text. Fields whose key is absent stay empty.
    const std::vector<Case> cases{
        {"ID:7|NAME:Sample|Credits:5", {.id = "7", .name = "Sample", .credits = "5"}},
        {"Credits:5|ID:7", {.id = "7", .credits = "5"}},
        {"VersionNumber:2.1|Feature:Night|ExpectedReleaseDate:May|NAME:",
         {.version = "2.1", .feature = "Night", .releasingDate = "May"}},
        {"", {}},
        {"nothing that is a key", {}},
    };
    for (const auto& [record, expected] : cases) {
        const ComingSoonData read = ComingSoonFeature::readRecord(record);
        EXPECT_EQ(std::tie(read.id, read.name, read.version, read.feature, read.releasingDate,
                           read.credits),
                  std::tie(expected.id, expected.name, expected.version, expected.feature,
                           expected.releasingDate, expected.credits))
            << record;
    }
}

class ComingSoonFeed : public test::EngineTest {
protected:
    ComingSoonFeed() { settings().comingSoonServer = server.base(); }

    /// Starts the component with this game's record at `game_id`, and waits for its fetch.
    std::vector<ComingSoonData> fetch(int game_id = 1) {
        std::vector<ComingSoonData> handed;
        auto& feature = Object::create("ComingSoon").add<ComingSoonFeature>();
        feature.game_id = game_id;
        feature.comingSoonDataEvent.add(
            [&](const ComingSoonData& data) { handed.push_back(data); });
        // The request is served outside the frame loop, so each turn sleeps a little to let it
        // arrive.
        for (int frame = 0; frame < 2000 && asked == 0; ++frame) {
            std::this_thread::sleep_for(100us);
            runFrames();
        }
        // The answer may take a while on a busy machine; a failed one never fills the records.
        for (int frame = 0; frame < 300 && feature.details.empty(); ++frame) {
            std::this_thread::sleep_for(1ms);
            runFrames();
        }
        runFrames(2);
        records = feature.details;
        return handed;
    }

    std::atomic<int> asked = 0;
    std::string body = "ID:1|NAME:Velmora Night|Credits:20;ID:2|NAME:Velmora|VersionNumber:3";
    int status = 200;
    std::string path;
    std::vector<std::string> records;
    // Declared last, so the members its handler uses are built before it and destroyed after it.
    test::LoopbackServer server{[this](const httplib::Request& request, httplib::Response& reply) {
        path = request.target;
        reply.status = status;
        reply.set_content(body, "text/plain");
        // Counted last: once the frame loop sees the count, the path has been written.
        ++asked;
    }};
};

TEST_F(ComingSoonFeed, HandsOnThisGamesRecord) {
    // The default game_id of 1 is an index from zero and picks the second record.
    const std::vector<ComingSoonData> handed = fetch();
    EXPECT_EQ(path, ComingSoonFeature::kPath);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0].name, "Velmora");
    EXPECT_EQ(handed[0].version, "3");
    EXPECT_EQ(handed[0].credits, "");
    EXPECT_EQ(records.size(), 2);
}

TEST_F(ComingSoonFeed, MalformedOrFailedAnswersHandNothingOrEmptyValues) {
    struct Case {
        std::string body;
        int status;
        int game_id;
        std::size_t handed;
    };
    // The fifth body gives its length, 4, because it begins with a zero byte that would otherwise
    // end it at once.
    const std::vector<Case> cases{
        {"<html>busy</html>", 200, 0, 1},  // one record without keys: empty values
        {"ID:1", 200, 1, 0},               // fewer records than the game's index
        {"", 200, 0, 0},                   // an empty feed holds no record
        {"ID:1;ID:2", 503, 1, 0},          // the server fails
        {std::string("\0\xff;\x01", 4), 200, 1, 1},
        {"ID:1;ID:2", 200, -1, 0},
        // Larger than any feed: refused as it arrives, whatever it holds.
        {"ID:1;NAME:;" + std::string(1 << 20, ';'), 200, 0, 0},
    };
    for (const Case& given : cases) {
        body = given.body;
        status = given.status;
        // Without the reset the next fetch would see the old count and not wait for its own
        // request.
        asked = 0;
        const std::vector<ComingSoonData> handed = fetch(given.game_id);
        EXPECT_EQ(handed.size(), given.handed) << given.body;
        if (!handed.empty()) {
            EXPECT_EQ(handed[0].name, "") << given.body;
        }
    }
}

TEST_F(ComingSoonFeed, OnlyTheRecordsUpToThisGamesAreKept) {
    // The semicolons would part off thousands of further records; for game_id 1 only indexes 0 and
    // 1 are kept.
    body = "ID:1;ID:2|NAME:Velmora" + std::string(10'000, ';');
    ASSERT_EQ(fetch().size(), 1);
    EXPECT_EQ(records.size(), 2);
}

TEST_F(ComingSoonFeed, WithoutAServerNothingIsFetched) {
    // With no request to count, both loops run to their limits: 2000 x 100 us and 300 x 1 ms, at
    // least half a second in which a request could have come.
    settings().comingSoonServer.clear();
    fetch();
    EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace velmora
