/*
 * Works out what the player may use and how far the trip record has got. The access checks answer
 * `unlock`, `download` or `next` for a package or a station. `firstOpenStep` applies them to
 * `Game::gameData` in the order of the steps, so the first failure names the step to return to.
 */
#include "menus/free_drive/drive_steps.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/route_map/route_info.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "progression/permits/permit_controller.h"

namespace velmora {

namespace {

bool isUsable(Ref<CityClass> station) {
    return station && accessToStation(*station) == NextFace::next;
}

}  // namespace

NextFace accessToPackage(int package_id) {
    const Ref<AssetBundleClass> package =
        MainController::allAssetManager->GetAssetFromID(package_id);
    // The permit comes first, so a package that lacks both permit and content yields `unlock`. An
    // id without a package does too.
    if (!package || !MainController::permitController->owns(package->PermitId))
        return NextFace::unlock;
    return package->isPresent() ? NextFace::next : NextFace::download;
}

NextFace accessToStation(const CityClass& station) {
    if (!MainController::permitController->owns(station.permitId)) return NextFace::unlock;
    // One present route package is enough; a station without routes yields `download`.
    const bool present = std::ranges::any_of(station.route_id, [](int route) {
        return MainController::routeInfo->packageOf(route).isPresent();
    });
    return present ? NextFace::next : NextFace::download;
}

int weightOf(int package_id) {
    const Ref<AssetBundleClass> package =
        MainController::allAssetManager->GetAssetFromID(package_id);
    const Ref<Permit> permit =
        package ? MainController::permitController->GetPermit(package->PermitId) : nullptr;
    const auto* vehicle = permit ? dynamic_cast<const LocoPermit*>(&*permit) : nullptr;
    return vehicle ? vehicle->weight : 0;
}

DriveSubScreenNames firstOpenStep() {
    using enum DriveSubScreenNames;
    const GameData& trip = *Game::gameData;
    if (accessToPackage(trip.engine_id) != NextFace::next) return train;
    // The payload is chosen along with the locomotive, so an unusable one leads back to `train`.
    // An id of 0 means no payload and passes.
    if (trip.payloadId > 0 && accessToPackage(trip.payloadId) != NextFace::next) return train;
    if (accessToPackage(trip.coach_id) != NextFace::next) return coach;
    if (!isUsable(trip.StartingStation)) return fromroute;
    // Origin and destination make at least two entries. An unusable station between them reopens
    // the destination as well.
    if (trip.StationList.size() < 2 ||
        !std::ranges::all_of(trip.StationList, isUsable, &StationListClass::city)) {
        return torooute;
    }
    if (trip.weather == kNotChosen) return weather;
    return trip.start_time == kNotChosen ? time : conformed;
}

}  // namespace velmora
