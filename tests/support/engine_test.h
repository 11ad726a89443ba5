#pragma once

#include <gmock/gmock.h>

#include "platform/base/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/storage/folders.h"
#include "support/paths.h"

namespace velmora::test {

/// A headless engine with an empty scene and an empty data folder. The test fails when it logs
/// more or fewer errors than `expected_errors`.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(float frames_per_second = 60) : backend(frames_per_second) {
        folders::setUserData(data.path());
    }
    ~EngineTest() override {
        EXPECT_EQ(log::errorCount() - errors_before, expected_errors) << "logged errors";
    }

    void runFrames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.runFrame();
    }

    void runSeconds(float duration) {
        runUntil([] { return false; }, duration);
    }

    /// Whether `done` came true within `limit` seconds of unscaled game time.
    template <class Predicate>
    bool runUntil(Predicate done, float limit) {
        for (const float end = timing::realNow() + limit; !done(); engine.runFrame()) {
            if (timing::realNow() >= end) return false;
        }
        return true;
    }

    const int errors_before = log::errorCount();
    int expected_errors = 0;
    TemporaryFolder data;
    HeadlessBackend backend;
    Engine engine{backend};
};

}  // namespace velmora::test
