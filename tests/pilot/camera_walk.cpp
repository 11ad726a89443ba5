#include "pilot/camera_walk.h"

#include <fmt/format.h>

#include <utility>

#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "pilot/player.h"
#include "platform/graphics/screen.h"
#include "platform/input/input_feed.h"
#include "platform/scene/object.h"
#include "platform/ui/queries.h"
#include "presentation/cameras/camera_controller.h"

namespace velmora::pilot {
namespace {

constexpr int kButtons = 10;
constexpr int kMostPresses = 6;
constexpr float kWiring = 0.4f;
constexpr int kSlidingFrames = 30;

}  // namespace

void CameraWalk::step(Player& player, bool standing) {
    revealBar(player);
    if (standing) {
        if (!station_done && pressAngle(player)) return;
        // The first view was already chosen when the train stopped, so its press changed
        // nothing; once the others have been shown it takes its turn.
        if (!station_done && Player::sees("Angle_btn0")) player.press("Angle_btn0");
        if (!std::exchange(station_done, true)) angle = 0;
        return;
    }
    // The trip's start moves the camera on from the station's views once the pantographs are
    // up, whether or not each has had its turn; the next category begins at its first button.
    if (!std::exchange(station_done, true)) angle = 0;
    const CameraController& cameras = *Game::hub().cameraController;
    if (category >= kOrder.size()) {
        done = true;
        return;
    }
    const CameraCategory wanted = kOrder.at(category);
    if (cameras.currentCategory != wanted) {
        if (++presses > kMostPresses) return nextCategory();
        player.press("CameraCategory");
        player.wait(kWiring);
        // The first car is where each walk along the train begins.
        if (wanted == CameraCategory::Exterior) {
            for (std::size_t back = 0; back < cars(); ++back) player.press("PreviousCar");
        }
        return;
    }
    if (pressAngle(player)) return;
    if (wanted == CameraCategory::Exterior && ++car < static_cast<int>(cars())) {
        angle = 0;
        player.press("NextCar");
        return;
    }
    nextCategory();
}

void CameraWalk::revealBar(Player& player) {
    const Ref<Object> bar = test::findShown("CameraCategory");
    if (bar && ui::screenRect(*bar).min.x >= 0) return;
    input::feed::mouseMove({1, static_cast<float>(screen::size().y) / 2});
    input::feed::mouseDown();
    for (int frame = 0; frame < kSlidingFrames; ++frame) player.runFrame();
    input::feed::mouseUp();
    player.runFrame();
}

std::size_t CameraWalk::cars() {
    return Game::playerTrainManager->cars().size();
}

bool CameraWalk::pressAngle(Player& player) {
    while (angle < kButtons) {
        const std::string button = fmt::format("Angle_btn{}", angle++);
        if (Player::sees(button)) {
            player.press(button);
            return true;
        }
    }
    return false;
}

void CameraWalk::nextCategory() {
    ++category;
    presses = angle = car = 0;
}

}  // namespace velmora::pilot
