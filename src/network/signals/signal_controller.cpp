#include "network/signals/signal_controller.h"

#include <algorithm>
#include <utility>

#include "network/track/track_item.h"
#include "platform/assets/component_type.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

constexpr float kMinAnnouncePause = 5;
constexpr float kMaxAnnouncePause = 10;

std::vector<Ref<SignalController>>& litWithoutQueue() {
    static std::vector<Ref<SignalController>> lit;
    return lit;
}

}  // namespace

VELMORA_COMPONENT(SignalController);

void SignalController::Start() {
    startRoutine(announce());
}

void SignalController::changeSignalState(SignalState aspect, std::string_view train_name) {
    if (isLog && !train_name.empty()) trains.emplace_back(train_name);
    actualState = aspect;
    if (aspect == SignalState::Red) return;
    // A post without an item of its own is on no track, and no release looks at it.
    const Ref<TrackItem> item = object().component<TrackItem>();
    if (!item || item->getSubscribedNumber() > 0) return;
    std::vector<Ref<SignalController>>& lit = litWithoutQueue();
    if (std::ranges::find(lit, Ref<SignalController>(this)) == lit.end()) lit.emplace_back(this);
}

std::vector<Ref<SignalController>> SignalController::takeLitWithoutQueue() {
    return std::exchange(litWithoutQueue(), {});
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
