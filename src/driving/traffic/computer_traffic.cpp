/*
 * Puts computer-driven trains into a drive through routines that spread the work over many frames.
 * SpawnEnemy() gathers the usable engines and coaches, then goes station by station, loading the
 * models of a drawn pair and awaiting spawnAt() before the next attempt. spawnAt() plans the
 * stops, orders the train, waits for an event to deliver its head and fits the driver to that. The
 * head arrives in a member shared by all attempts, which is why they run strictly one after
 * another.
 */
#include "driving/traffic/computer_traffic.h"

#include <array>

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/packages/asset_bundle_class.h"
#include "core/route_map/city_class.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "driving/traffic/train_models.h"
#include "network/computer/ai_train_assistant.h"
#include "network/computer/ai_train_manager.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "presentation/sound/train_sound_manager.h"
#include "progression/permits/permit_controller.h"

namespace velmora {
namespace {

constexpr int kCars = 8;
constexpr int kFramesBeforeSpawning = 5;

constexpr std::array<std::string_view, 24> kServiceNames{
    "Morning Lark", "Fen Wanderer",   "Harbour Belle", "Miller",       "Oak Leaf",
    "Silver Heron", "Highland Post",  "Evening Star",  "Market Day",   "Kingfisher",
    "Saltwind",     "Valley Runner",  "Lamplighter",   "Drover",       "Meadowsweet",
    "Tide Chaser",  "Snow Bunting",   "Old Ferryman",  "Copper Beech", "Night Owl",
    "Barley Mow",   "Summit Pioneer", "River Pilgrim", "Westering Sun"};

using Packages = std::vector<Ref<AssetBundleClass>>;

// Gives an iterator, not a value, so that drawName() can also erase what it drew. The upper bound
// is exclusive: a list of 3 gives offsets 0 to 2. The list must not be empty.
template <class T>
auto drawFrom(std::vector<T>& list) {
    return list.begin() + random::range(0, static_cast<int>(list.size()));
}

Packages packagesOnDevice(AssetBundleType kind) {
    Packages found;
    for (const Ref<Object>& entry : MainController::allAssetManager->info(kind).children()) {
        const Ref<AssetBundleClass> package = entry->component<AssetBundleClass>();
        if (package->isPresent()) found.push_back(package);
    }
    return found;
}

Packages ownedPassengerEngines() {
    Packages engines = packagesOnDevice(AssetBundleType::engine);
    // Either test alone removes an engine: a passenger engine without its permit goes, and so does
    // an owned one whose job is Goods.
    std::erase_if(engines, [](const Ref<AssetBundleClass>& package) {
        return !MainController::permitController->owns(package->PermitId) ||
               package->object().component<EngineClass>()->jobType == JobType::Goods;
    });
    return engines;
}

int attemptsAtStation() {
    return MainController::optionData.railTraffic() ? 1 : random::range(1, 3);
}

}  // namespace

Routine ComputerTraffic::SpawnEnemy() {
    Packages engines = ownedPassengerEngines();
    Packages coaches = packagesOnDevice(AssetBundleType::coach);
    AllAssetManager::Stations stations;
    // With either list empty, `stations` stays empty too. The loop below then never draws from an
    // empty list, and the drive is still marked as initialised.
    if (!engines.empty() && !coaches.empty()) {
        stations = MainController::allAssetManager->GetCityClassesFromRouteId(
            Game::gameData->route_id, true);
    }
    for (int frame = 0; frame < kFramesBeforeSpawning; ++frame) co_await nextFrame();

    for (const Ref<CityClass>& station : stations) {
        for (int attempts = attemptsAtStation(); attempts > 0; --attempts) {
            const Ref<AssetBundleClass> engine = *drawFrom(engines);
            const TrainPackages packages{engine->id, (*drawFrom(coaches))->id};
            Service service{{}, engine->id, engine->object().component<EngineClass>()->nameValue};
            // The models are written through this pointer while this routine is suspended;
            // `service` lives in its frame and so outlasts the load.
            co_await loadTrainModels(packages, &service.models);
            co_await spawnAt(station->stationid, service);
        }
    }

    co_await nextFrame();
    co_await nextFrame();
    Game::isInitialised = true;
    TrackChangeTechController::trackManager->refreshAllTrains();
}

Routine ComputerTraffic::spawnAt(int station_id, Service service) {
    co_await nextFrame();
    const TrackManager& network = *TrackChangeTechController::trackManager;
    const Direction heading = random::range(0, 2) == 0 ? Direction::backward : Direction::forward;
    const Itinerary stops = planItinerary(station_id, heading);
    // Emptiness is tested before front() is read. Leaving here needs no cleanup, as nothing has
    // been created yet.
    if (stops.empty() || !network.checkDeadLock(station_id, stops.front())) co_return;

    TrainOrder order;
    order.platform = network.getStation(station_id, stops.front(), PlatformType::passenger);
    order.parent = Object::create(drawName(), Game::GameScene);
    order.models = service.models;
    order.no_of_compartments = kCars;
    order.isComputerDriven = true;
    // The parent object already stands in the scene, so a refused order has to take it away again.
    if (!Game::trainManager->corvaneTrainGeneratingOnepoint(order)) {
        destroy(order.parent);
        co_return;
    }

    // A head left from the previous train would end the wait at once and be given a second driver.
    returned_point = {};
    Event<Ref<Object>>& assembled = Game::trainManager->EnginePointReturnEvent;
    assembled.add(this, [this](Ref<Object> head) { returned_point = head; });
    while (!returned_point) co_await nextFrame();
    assembled.remove(this);

    returned_point->name = "trainAI " + order.parent->name;
    AITrainManager& driver = returned_point->add<AITrainManager>();
    driver.trainId = service.engine_id;
    driver.trainRealName = service.engine_name;
    returned_point->add<AITrainAssistant>().Init(*order.platform->platform(), stops);
    TrainSoundManager::soundTrain(*returned_point);
}

std::string ComputerTraffic::drawName() {
    if (alltrainName.empty()) alltrainName.assign(kServiceNames.begin(), kServiceNames.end());
    const auto drawn = drawFrom(alltrainName);
    // The text is built before erase() invalidates the iterator. `row` keeps counting across
    // refills, so names stay distinct: a name drawn fourth ends in 3, and after the first refill
    // the numbers start at 24.
    std::string name = fmt::format("{}{}", *drawn, row++);
    alltrainName.erase(drawn);
    return name;
}

}  // namespace velmora
