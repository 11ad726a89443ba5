/*
 * Raises and lowers a train's pantographs. Each press steps every pantograph through a cycle of
 * three, and a routine plays the clip while the state reads changing. When the player's last one
 * goes down, a message is queued and the throttle closed.
 */
#include "driving/stock/panto_anim.h"

#include "driving/controls/driving_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/stock/stock_clip.h"
#include "platform/assets/component_type.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/motion/animation.h"
#include "progression/feed/message_system.h"

namespace velmora {
namespace {

using enum PantoAnim::Moving;

// Read in columns: the first press puts the back one up, the second swaps them, the third lowers
// both.
constexpr std::array kFrontCycle{down, up, down};
constexpr std::array kBackCycle{up, down, down};
constexpr float kClipLength = 0.367f;
// At this speed the clip of 0.367 takes about 3.7 seconds.
constexpr float kClipSpeed = 0.1f;

std::vector<Ref<PantoAnim>> pantographsOf(Object& train) {
    std::vector<Ref<PantoAnim>> all;
    for (const Ref<PantographData>& roof : train.componentsInTree<PantographData>()) {
        std::ranges::copy(roof->panto, std::back_inserter(all));
    }
    return all;
}

}  // namespace

VELMORA_COMPONENT(PantoAnim);
VELMORA_COMPONENT(PantographData);

bool PantoAnim::anyMoving(Object& train) {
    return std::ranges::any_of(pantographsOf(train),
                               [](const Ref<PantoAnim>& one) { return one->_moving == changing; });
}

void PantoAnim::pressAll(Object& train) {
    // A press during any movement is dropped for the whole train, which keeps the counts in step.
    if (anyMoving(train)) return;
    for (const Ref<PantoAnim>& pantograph : pantographsOf(train)) pantograph->PantoMovement();
}

Routine PantoAnim::raiseForComputer() {
    while (!train.find(object())) co_await nextFrame();
    if (!train.isPlayer()) PantoMovement();
}

void PantoAnim::PantoMovement() {
    const Moving wanted = (area == _pos::Front ? kFrontCycle : kBackCycle)[pantobuttonPress];
    pantobuttonPress = (pantobuttonPress + 1) % kFrontCycle.size();
    // The count moves on even when the wanted position is already held and no clip is played.
    if (wanted != _moving) startRoutine(move(wanted == up));
    if (!train.isPlayer()) return;

    const bool all_down = pantobuttonPress == 0;
    // The exchange stores the new value and returns the old, so this runs only on the change to
    // all down.
    if (!std::exchange(isAvailable, all_down) && all_down) {
        Game::hub().messageSystem->messageQueue(MessageId::Panto);
        Game::hub().drivingControls->closeThrottle();
    }
}

Routine PantoAnim::move(bool raising) {
    _moving = changing;
    if (train.isPlayer() && pantoAudio) pantoAudio->play();
    // Lowering plays the same clip backwards from its end.
    anima->playhead(kStockClip) = {raising ? 0 : kClipLength, raising ? kClipSpeed : -kClipSpeed};
    anima->play(kStockClip);
    while (anima->isPlaying()) co_await nextFrame();

    if (pantoAudio) pantoAudio->stop();
    if (raising && train.isPlayer() && spark) spark->play();
    _moving = raising ? up : down;
    if (raising && train.isPlayer()) Game::hub().pantographStarting = false;
}

}  // namespace velmora
