/*
 * Turns the wheels of the rolling stock in one of two ways. WheelData rotates wheel objects itself
 * from the speed it is given, while WheelSec plays a bogie's clip at a rate matched to the train's
 * speed. bogiesAnimate() picks between them for wheels marked isAvailable, so those are not turned
 * by both.
 */
#include "driving/stock/wheel_data.h"

#include "driving/game.h"
#include "driving/scenery/load_route_assets.h"
#include "driving/stock/stock_clip.h"
#include "network/trains/train_controller.h"
#include "platform/assets/component_type.h"
#include "platform/graphics/motion/animation.h"
#include "platform/scene/timing.h"

namespace velmora {
namespace {

/// Degrees a second for each km/h.
constexpr float kTurnRate = 60;
// Clip speed for each km/h.
constexpr float kPlayerClipRate = 3.8f / 200;
// A train at 100 km/h gets 100 * 3 / 150 = 2 here, and 1.9 by the player's rate.
constexpr float kComputerClipRate = 3.0f / 150;

bool bogiesAnimate() {
    return LoadRouteAssets::timeindex > 1;
}

}  // namespace

VELMORA_COMPONENT(WheelType);
VELMORA_COMPONENT(WheelData);
VELMORA_COMPONENT(WheelSec);

void WheelData::Start() {
    wheel = object().componentsInTree<WheelType>();
    std::erase_if(wheel,
                  [](const Ref<WheelType>& one) { return one->isAvailable && bogiesAnimate(); });
}

void WheelData::Update() {
    // A car faces its -z, so rolling forward is a negative turn.
    const float turn = -static_cast<float>(direction) * speed * kTurnRate * timing::delta();
    if (turn == 0) return;
    for (const Ref<WheelType>& one : wheel) one->object().rotate({turn, 0, 0});
}

Routine WheelSec::roll() {
    if (!bogiesAnimate()) co_return;
    while (!train.find(object())) co_await nextFrame();
    Animation& anima = *object().component<Animation>();
    for (;;) {
        if (!train.isNear()) {
            anima.stop();
        } else if (!anima.isPlaying()) {
            anima.play(kStockClip);
        }
        // The speed has no sign, so the player's reverse goes into the rate; a negative one plays
        // the clip backwards.
        const float player_rate = Game::train().isReverse ? -kPlayerClipRate : kPlayerClipRate;
        anima.playhead(kStockClip).speed =
            train.speed() * (train.isPlayer() ? player_rate : kComputerClipRate);
        // Two waits, so the clip is adjusted on every second frame.
        co_await nextFrame();
        co_await nextFrame();
    }
}

}  // namespace velmora
