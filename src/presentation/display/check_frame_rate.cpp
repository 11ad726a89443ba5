#include "presentation/display/check_frame_rate.h"

#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "core/saves/options_data.h"
#include "driving/game.h"
#include "platform/base/random.h"
#include "platform/graphics/quality.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "platform/storage/preferences.h"
#include "services/google_play_service.h"

namespace velmora {
namespace {

constexpr float kMeasuringTime = 20;
constexpr float kToastTime = 4;
constexpr float kFastAverage = 40;
constexpr float kSlowAverage = 20;
/// Only some intervals count, so that the average is not all from one stretch of the drive.
constexpr int kFoldAbove = 40;
constexpr int kLow = 0;
constexpr int kMedium = 1;
constexpr int kHigh = 2;

/// What the passengers read: 1 for fewer people, 2 for more.
int storedGraphicsOf(int level) {
    return level == kHigh ? 2 : 1;
}

// The key under which each level is announced.
constexpr std::array<const char*, 3> kAnnouncements{"Graphics set to Low", "Graphics set to Medium",
                                                    "Graphics set to High"};

}  // namespace

int graphicsLevelFor(float average) {
    if (average > kFastAverage) return kHigh;
    if (average < kSlowAverage) return kLow;
    return kMedium;
}

Ref<CheckFrameRate> CheckFrameRate::createOnFirstDrive(Ref<Object> parent) {
    if (preferences::has("checkFrame")) return {};
    preferences::setInt("checkFrame", 1);
    return Object::create("Checkframerate", parent).add<CheckFrameRate>();
}

void CheckFrameRate::Start() {
    startRoutine(changeSetting());
}

// Real time, not game time: the hints of a first drive slow the game down many times over, which
// would make any machine look fast.
void CheckFrameRate::Update() {
    if (m_timeCounter < m_refreshTime) {
        m_timeCounter += timing::realDelta();
        ++m_frameCounter;
        return;
    }
    m_lastFramerate = static_cast<float>(m_frameCounter) / m_timeCounter;
    m_frameCounter = 0;
    m_timeCounter = 0;
    if (random::range(0, 100) > kFoldAbove) calculateAverage(m_lastFramerate);
}

void CheckFrameRate::calculateAverage(float val) {
    m_Average = (val + m_Average * static_cast<float>(average_count)) /
                static_cast<float>(average_count + 1);
    ++average_count;
}

Routine CheckFrameRate::changeSetting() {
    co_await seconds(kMeasuringTime);
    const int level = graphicsLevelFor(m_Average);
    preferences::setInt("graphics", storedGraphicsOf(level));
    if (!preferences::has(kChosenKey)) {
        OptionsData& settings = MainController::optionData;
        if (settings.graphicsData.empty()) settings.graphicsData.emplace_back();
        settings.graphicsData.front().graphicsButton = level;
        quality::setLevel(level);
        OptionsData::SerializedOptionsData();
        // Never over a hint, which the player is reading, nor behind the loading panel.
        while (Game::covered()) co_await nextFrame();
        if (MainController::googlePlayService) {
            // The popup looks its text up itself.
            MainController::googlePlayService->MessageToast(kAnnouncements.at(level));
        }
    }
    co_await seconds(kToastTime);
    destroy(object());
}

}  // namespace velmora
