#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// The graphics level that a frame-rate average suits: High above 40 frames a second, Low below
/// 20, else Medium.
int graphicsLevelFor(float average);

/// Measures the frame rate on the first drive after installation, and after a while chooses the
/// graphics level that suits it, unless the player has chosen one. It lives on its own object in
/// the drive scene, as `InputController::checkframerate`.
class CheckFrameRate : public Component {
public:
    /// Set once the player picks a level in the settings; the probe leaves the level alone then.
    static constexpr const char* kChosenKey = "graphicsChosen";

    float m_Average = 30;
    int average_count = 1;

    /// Makes the probe when the preference "checkFrame" is missing, and stores it.
    static Ref<CheckFrameRate> createOnFirstDrive(Ref<Object> parent);
    void calculateAverage(float val);
    Routine changeSetting();

private:
    void Start() override;
    void Update() override;

    int m_frameCounter = 0;
    float m_timeCounter = 0;
    float m_refreshTime = 0.5f;
    float m_lastFramerate = 0;
};

}  // namespace velmora
