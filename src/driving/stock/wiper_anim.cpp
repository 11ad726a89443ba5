/*
 * Runs a windscreen wiper: WiperMovement() flips the switch, and the sweep() routine replays the
 * clip until it is off.
 */
#include "driving/stock/wiper_anim.h"

#include "driving/stock/stock_clip.h"
#include "platform/assets/component_type.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/motion/animation.h"

namespace velmora {

VELMORA_COMPONENT(WiperAnim);
VELMORA_COMPONENT(WiperAnimData);

void WiperAnim::WiperMovement() {
    if (on) {
        on = false;
    } else if (!anima->isPlaying()) {
        on = true;
        // An old routine may still be waiting for its last frame; left alone, it would see the
        // switch on again and loop beside the new one.
        stopRoutines();
        startRoutine(sweep());
    }
}

Routine WiperAnim::sweep() {
    if (wiperSound) {
        wiperSound->loop = true;
        wiperSound->pitch = pitchValue;
        wiperSound->play();
    }
    while (on || anima->isPlaying()) {
        co_await nextFrame();
        if (!on || anima->isPlaying()) continue;
        anima->playhead(kStockClip).speed = _speed;
        anima->play(kStockClip);
    }
    if (wiperSound) wiperSound->stop();
}

}  // namespace velmora
