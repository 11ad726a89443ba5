/*
 * Mutes the listener and then fills the drive scene step by step, with a frame between the hub,
 * the game script and the clock.
 */
#include "driving/game_instantiator.h"

#include "driving/debug_aids.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "platform/assets/resources.h"
#include "platform/audio/listener.h"
#include "platform/scene/object.h"
#include "presentation/display/time_data.h"

namespace velmora {

Routine Gameinstantiator::bootstrap() {
    listener::setVolume(0);
    Game::GameScene = Object::create("GameScene");
    co_await nextFrame();
    // Stored a frame before the game script is created, so that script can already reach the hub.
    Game::inputController = resources::instantiate("Assets/InputController", Game::GameScene)
                                .component<InputController>();
    co_await nextFrame();
    resources::instantiate("Assets/GameScript", Game::GameScene);
    co_await nextFrame();
    Game::gameTimeData = Object::create("GameTimeData").add<TimeData>();
    addDriveDebugAids(*Game::GameScene);
}

}  // namespace velmora
