/*
 * Brings a drive up step by step in coroutines. startDrive waits for the track network and its
 * platforms, then launches SpawnPlayer, which has the player's train built, lets the traffic in
 * and initialises the input controller last. The train arrives through an event of the train
 * manager, and `player` is the sign that it has been taken over. If models or a route are lacking,
 * abandonDrive reports the reason and opens the menu.
 */
#include "driving/game.h"

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/trip/game_data.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/stock/panto_anim.h"
#include "driving/traffic/computer_traffic.h"
#include "driving/traffic/train_models.h"
#include "network/assembly/train_manager.h"
#include "network/stations/path_finder.h"
#include "network/stations/platform_controller.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "network/trains/train_controller.h"
#include "platform/assets/resources.h"
#include "platform/audio/listener.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "presentation/display/check_frame_rate.h"
#include "presentation/hints/help_controller.h"
#include "services/google_play_service.h"

namespace velmora {
namespace {

constexpr float kProbeDelay = 5;

const resources::Layout kLayout("Assets/GameScript", [](Object& top) { top.add<Game>(); });

// Gives 0 when the engine has no record or does not haul goods; buildPlayerTrain then requires no
// payload model.
int payloadOfTrip() {
    const auto engine =
        MainController::allAssetManager->recordOf<EngineClass>(Game::trip().engine_id);
    return engine && engine->jobType == JobType::Goods ? Game::trip().payloadId : 0;
}

}  // namespace

TrainController& Game::train() {
    return *playerTrainManager->trainController;
}

bool Game::covered() {
    return MainController::dynamicLoad->isShowing() ||
           (inputController && hub().helpController->showing());
}

bool Game::continuesTrip() {
    return trip().currentStationIndex > 0;
}

void Game::abandonDrive(const std::string& reason) {
    log::warning("the drive cannot start: {}", reason);
    // The models can fail before choosePlatform has cleared the flag; left set, it would make the
    // next drive look for this one's `platform_id`.
    reLoadScene = false;
    listener::setVolume(masterVolume);
    MainController::googlePlayService->MessageToast(reason);
    MainController::dynamicLoad->OpenScene(kMenuScene);
}

void Game::Start() {
    PantoAnim::resetFlags();
    // Preferences changed in the drive (hints seen, the frame-rate probe) are written at its
    // stops and at its end.
    preferences::holdWrites(true);
    startRoutine(startDrive());
}

void Game::Update() {
    if (inputController) inputController->MyUpdate();
}

void Game::OnDestroy() {
    // Pairs with the hold in Start; without it the writes would stay held after the drive.
    preferences::holdWrites(false);
}

Routine Game::startDrive() {
    isInitialised = false;
    trainManager = resources::instantiate("TrainManager").component<TrainManager>();
    while (!TrackChangeTechController::trackManager) co_await nextFrame();
    co_await seconds(1);

    pathfinder = object().add<PathFinder>();
    const Ref<TrackManager> network = TrackChangeTechController::trackManager;
    while (!network->checkIfAllPlatformsInitialized()) co_await nextFrame();
    network->calculateTargetsForAllPlatforms();
    co_await nextFrame();

    // Started, not awaited: the sound and the delay for the probe run on while the train may still
    // be loading.
    startRoutine(SpawnPlayer());
    co_await frames(2);
    SoundInit();
    // The probe measures the drive itself, not the frames in which it is being set up.
    co_await seconds(kProbeDelay);
    inputController->checkframerate = CheckFrameRate::createOnFirstDrive(GameScene);
}

Routine Game::SpawnPlayer() {
    co_await buildPlayerTrain();
    // After abandonDrive there is no train to drive, so neither the traffic nor the controls are
    // started.
    if (!player) co_return;
    co_await frames(2);

    auto& traffic = object().add<ComputerTraffic>();
    traffic.startRoutine(traffic.SpawnEnemy());
    co_await nextFrame();
    TrackChangeTechController::trackManager->refreshAllTrains();
    inputController->initialize();
}

Routine Game::buildPlayerTrain() {
    TrainOrder order{.no_of_compartments = trip().number_of_cars,
                     .isDoubleEngine = trip().is_DoubleEngine,
                     .isEngineOnly = trip().is_OnlyEngine};
    const TrainPackages packages{trip().engine_id, trip().coach_id, payloadOfTrip()};
    co_await loadTrainModels(packages, &order.models);
    // A coach model is required for an engine-only trip too; a payload model just where payload_id
    // is above 0.
    if (!order.models.engine_model || !order.models.engine_power || !order.models.coach_model ||
        (packages.payload_id > 0 && !order.models.payload)) {
        co_return abandonDrive("The train for this trip is not on this device");
    }

    currentStation = order.platform = choosePlatform();
    order.parent = GameScene->addChild("trainPlayer");
    // Subscribed before the train is ordered, so that a head delivered during that call is not
    // lost. The handler takes itself off, so a later head does not replace the player.
    trainManager->EnginePointReturnEvent.add(this, [this](Ref<Object> head) {
        trainManager->EnginePointReturnEvent.remove(this);
        takePlayerTrain(*head);
    });
    if (!trainManager->corvaneTrainGeneratingOnepoint(order)) {
        log::warning("{} no route to station", name());
        co_return abandonDrive("No platform leads to the next station");
    }
    while (!player) co_await nextFrame();
}

Ref<TrackItem> Game::choosePlatform() {
    const int here = trip().StationList.at(trip().currentStationIndex).city->stationid;
    const Ref<CityClass> next = AllAssetManager::GetNextCity(here);
    if (!next) return {};
    const TrackManager& network = *TrackChangeTechController::trackManager;
    // The exchange clears the flag as it reads it. A reload thus looks up the stored `platform_id`
    // once, and later calls ask for a passenger platform again.
    return std::exchange(reLoadScene, false)
               ? network.getStation(here, next->stationid, platform_id)
               : network.getStation(here, next->stationid, PlatformType::passenger);
}

// There is no wait in here: once buildPlayerTrain sees `player` set, playerTrainManager is set
// too, and Game::train() can be used.
void Game::takePlayerTrain(Object& head) {
    player = head;
    head.name = "player";
    TrainController& controller = *head.component<TrainController>();
    controller.becomePlayer();
    controller.platformType = PlatformType::passenger;
    controller.target_station = trip().StationList.at(trip().targetStationIndex).city->stationid;
    playerTrainManager = head.add<PlayerTrainManager>();
}

void Game::SoundInit() {
    preferences::setFloat("sound1", 1);
    masterVolume = preferences::getFloat("sound1");
    listener::setVolume(masterVolume);
}

}  // namespace velmora
