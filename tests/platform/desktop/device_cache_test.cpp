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
    EXPECT_EQ(Copy::tries, 2);
    expected_errors = 1;
}

}  // namespace
}  // namespace velmora
