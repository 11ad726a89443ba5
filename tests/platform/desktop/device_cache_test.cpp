/*
 * Drives DeviceCache with sources that are whole or broken and a copy type that counts its own
 * constructions, so one counter shows how often the cache really makes a copy. The first test asks
 * again over several frames, the second drops unused copies in between.
 */
#include "platform/desktop/device_cache.h"

#include "support/engine_test.h"

namespace velmora {
namespace {

struct Source : std::enable_shared_from_this<Source> {
    explicit Source(bool is_whole) : whole(is_whole) {}
    bool whole;
};

/// Counts how often a copy is tried.
struct Copy {
    // Runs on from test to test, so the second test compares with a value it noted itself.
    static inline int tries = 0;
    explicit Copy(const Source& source) {
        ++tries;
        if (!source.whole) throw std::runtime_error("an index names no vertex");
    }
};

using DeviceCaches = test::EngineTest;

TEST_F(DeviceCaches, ACopyThatFailsIsLeftOutOnceAndNotTriedEachFrame) {
    DeviceCache<Source, Copy> cache;
    const auto broken = std::make_shared<Source>(false);
    const auto whole = std::make_shared<Source>(true);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(cache.of(*broken), nullptr);
        EXPECT_NE(cache.of(*whole), nullptr);
    }
    // Six requests, two tries: one for each source, the failed one included.
    EXPECT_EQ(Copy::tries, 2);
    expected_errors = 1;
}

TEST_F(DeviceCaches, ACopyUnusedSinceTheLastDropGoesAndIsMadeAgainWhenAskedFor) {
    DeviceCache<Source, Copy> cache;
    const auto kept = std::make_shared<Source>(true);
    const auto passed = std::make_shared<Source>(true);
    const auto broken = std::make_shared<Source>(false);
    cache.of(*kept);
    cache.of(*passed);
    cache.of(*broken);
    cache.dropUnused();
    EXPECT_EQ(cache.size(), 3) << "all three were asked for";

    // Only this one is asked for between the two drops, so the second drop takes passed, though it
    // was used before the first.
    cache.of(*kept);
    cache.dropUnused();
    EXPECT_EQ(cache.size(), 2) << "the one that failed stays known, and is not tried again";
    const int tries = Copy::tries;
    EXPECT_NE(cache.of(*kept), nullptr);
    EXPECT_NE(cache.of(*passed), nullptr);
    EXPECT_EQ(cache.of(*broken), nullptr);
    EXPECT_EQ(Copy::tries, tries + 1) << "only the dropped copy is made again";
    expected_errors = 1;
}

}  // namespace
}  // namespace velmora
