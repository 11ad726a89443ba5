#include "network/signals/signal_controller.h"

#include "network/track/track_item.h"
#include "platform/assets/component_type.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

constexpr float kMinAnnouncePause = 5;
constexpr float kMaxAnnouncePause = 10;

}  // namespace

VELMORA_COMPONENT(SignalController);

void SignalController::Start() {
    startRoutine(announce());
}

void SignalController::changeSignalState(SignalState aspect, std::string_view train_name) {
    if (isLog && !train_name.empty()) trains.emplace_back(train_name);
    actualState = aspect;
}

void SignalController::crossedSignal() {
    if (object().component<TrackItem>()->getSubscribedNumber() == 0) {
        changeSignalState(SignalState::Red);
    }
}

Routine SignalController::announce() {
    for (;;) {
        co_await nextFrame();
        signalStateChangedEvent(actualState);
        // Uneven pauses keep the lamps of a whole route from changing in one frame.
        co_await seconds(random::range(kMinAnnouncePause, kMaxAnnouncePause));
    }
}

}  // namespace velmora
