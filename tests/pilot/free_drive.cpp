/*
 * Walks a player through the free-drive set-up by pressing what is on screen, and prepares the
 * saves and wishes that go with it. setUpFreeDrive takes the train, the route and the conditions
 * in that order, because the widgets of a step can be pressed only while that step is shown. A
 * TripWish goes along through the steps: a field with a value decides the choice, and an empty one
 * leaves it to the player's own draws. A widget that is not shown throws and so ends the set-up.
 */
#include "pilot/free_drive.h"

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/packages/asset_installer.h"
#include "core/route_map/city_class.h"
#include "core/route_map/route_info.h"
#include "core/saves/save_text_file.h"
#include "platform/scene/scenes.h"
#include "platform/ui/queries.h"
#include "platform/ui/slider.h"
#include "progression/permits/stored_permit_data.h"

namespace velmora::pilot {
namespace {

constexpr int kHighestPermitId = 999;
constexpr float kMorning = 8;

// Needs the global manager to be set, so whatever looks up a name or a first package must run
// after the boot.
const AllAssetManager& catalogue() {
    return *MainController::allAssetManager;
}

// Throws rather than returning nothing, so callers use the result without a test of their own.
Object& shown(std::string_view path) {
    const Ref<Object> found = test::findShown(path);
    if (!found) throw std::runtime_error("\"" + std::string(path) + "\" is not shown");
    return *found;
}

/// Presses the card of that name in a list, or any of its cards.
void chooseCard(Player& player, std::string_view list, const std::optional<std::string>& name) {
    const Object& cards = shown(list);
    // A draw is spent only when no name is given, so fixing a card shifts the draws after it. With
    // four cards the draw is an index from 0 to 3.
    const Ref<Object> card =
        name ? cards.findChild(*name) : cards.child(player.pick(cards.childCount()));
    if (!card) throw std::runtime_error("\"" + *name + "\" is not on offer");
    player.press(*card);
}

// An empty id stays empty, which chooseCard takes as a free choice. The record type says which
// kind of record the id is looked up as.
template <class Record>
std::optional<std::string> nameOfStock(std::optional<int> id) {
    return id ? std::optional(catalogue().recordOf<Record>(*id)->nameValue) : std::nullopt;
}

std::optional<std::string> nameOfStation(std::optional<int> id) {
    return id ? std::optional(catalogue().GetCityClassFromID(*id)->name()) : std::nullopt;
}

void installEverything(Player& player) {
    AssetInstaller& installer = *MainController::assetInstaller;
    for (const Ref<Object>& info : catalogue().Infos) {
        for (const Ref<AssetBundleClass>& package : info->componentsInTree<AssetBundleClass>()) {
            // Packages that are present are left out, so with everything installed this loop
            // queues nothing.
            if (!package->isPresent()) installer.assetList.push_back(package);
        }
    }
    installer.Install_Asset();
    // The installer's own list is the sign of progress: the wait ends when it is empty and throws
    // after 60 seconds.
    player.waitUntil([&] { return installer.assetList.empty(); }, 60, "the downloads");
}

void next(Player& player, const char* picture) {
    // The picture comes first, because the press leaves the step that it should show.
    player.takePicture(picture);
    player.press("BottomBar/Next");
}

void chooseTrain(Player& player, const TripWish& wish) {
    chooseCard(player, "TrainStep/Cards", nameOfStock<EngineClass>(wish.engine));
    // The slips are not always shown, so this choice is made only when they are.
    if (Player::sees("Slips")) chooseCard(player, "Slips", {});
    next(player, "setup-locomotive");
    chooseCard(player, "CoachStep/Cards", nameOfStock<CoachClass>(wish.coaches));
    next(player, "setup-coaches");
}

void chooseRoute(Player& player, const TripWish& wish) {
    chooseCard(player, "Stations", nameOfStation(wish.from));
    next(player, "setup-from");

    constexpr std::array kTypeButtons{"SingleTrip", "RoundTrip", "MultiTrip"};
    // The draw is made even when the type is fixed, since the argument of value_or is evaluated
    // first. Types count from 1 and buttons from 0: a draw of 2 gives type 3, and so button 2,
    // "MultiTrip".
    const TripType type = wish.type.value_or(static_cast<TripType>(1 + player.pick(3)));
    player.press(kTypeButtons.at(static_cast<std::size_t>(type) - 1));
    chooseCard(player, "Stations", nameOfStation(wish.to));
    // Only a trip of several legs gets another one, and its station is drawn even when the wish
    // names a destination.
    if (type == TripType::multiTrip) {
        player.press("AddLeg");
        chooseCard(player, "Stations", {});
    }
    next(player, "setup-to");
}

void chooseConditions(Player& player, const TripWish& wish) {
    const Object& weathers = shown("Weathers");
    // As with the trip type, the draw is spent even when the weather is fixed, so later draws stay
    // the same either way.
    player.press(weathers.child(wish.weather.value_or(player.pick(weathers.childCount()))));
    next(player, "setup-weather");

    const Slider& slider = *shown("TimeSlider").component<Slider>();
    // The share is how far along the slider the hour lies: on a slider from 0 to 24, hour 8 gives
    // about 0.33. Without a wish, a draw of 25 gives 0.25.
    const float share = wish.hour ? inverseLerp(slider.min_value, slider.max_value, *wish.hour)
                                  : static_cast<float>(player.pick(100)) / 100;
    // The clamp keeps the click just inside the slider's ends, so a share of 0 is clicked at 0.001
    // of the width.
    player.hand.clickAt(
        ui::screenRect(slider.object()).at({std::clamp(share, 0.001f, 0.999f), 0.5f}));
    next(player, "setup-time");
}

void varyTrip(Player& player) {
    for (const Ref<Object>& stop : shown("Timetable/Stops").children()) {
        const Ref<Object> skip = stop->findDescendant("StopSwitch");
        // A stop whose switch is inactive is passed over without a draw; the others are switched
        // one time in three.
        if (skip->activeSelf() && player.oneIn(3)) player.press(*skip);
    }
    // Gives 0 to 4 presses, as the count is drawn once, before the loop.
    for (int more = player.pick(5); more > 0; --more) player.press("MoreCars");
    if (player.oneIn(4)) player.press("DoubleHeading/Switch");
    if (player.oneIn(6)) player.press("LocoOnly/Switch");
}

// One side without neighbours is enough, so a station where the line ends in either direction
// counts.
bool isTerminus(const CityClass& station) {
    return station.next_cities.empty() || station.previous_cities.empty();
}

}  // namespace

void ownEverything() {
    StoredPermitData permits;
    for (int id = 1; id <= kHighestPermitId; ++id) {
        permits.allPermitState.push_back({id, PermitState::purchased});
    }
    SaveTextFile::SaveData(SaveGameEnum::PermitData, permits);
}

void pickSettings(Player& player) {
    // The stored options are loaded first, so that saving them again changes only the gameplay
    // rows.
    OptionsData::DeSerializeOptionData();
    std::vector<GamePlayData>& rows = MainController::optionData.gamePlayData;
    // The old rows are replaced by four: one with a button from 0 to 2, then three with a toggle
    // drawn evenly.
    rows = {{.gamePlayButton = player.pick(3)}};
    for (int row = 0; row < 3; ++row) rows.push_back({.gamePlayToggle = player.oneIn(2)});
    OptionsData::SerializedOptionsData();
}

void wishForLeg(Player& player, bool to_terminus, TripWish& wish) {
    // Holds pairs of station ids, origin first. Both directions are searched, so two neighbouring
    // stations can give a pair each way.
    std::vector<std::pair<int, int>> legs;
    for (const Ref<CityClass>& from : MainController::routeInfo->cities) {
        if (from->isJunction()) continue;
        for (const Direction leaving : {Direction::forward, Direction::backward}) {
            for (const Neighbour& to : from->neighbours(leaving)) {
                const bool ends = MainController::routeInfo->checkIfEndStation(to.city->stationid);
                // Without a terminus wish, the destination must be no end station and lie on
                // exactly one route.
                if (to_terminus ? isTerminus(*to.city) : !ends && to.city->route_id.size() == 1) {
                    legs.emplace_back(from->stationid, to.city->stationid);
                }
            }
        }
    }
    std::tie(wish.from, wish.to) = legs.at(player.pick(static_cast<int>(legs.size())));
    wish.type = TripType::singleTrip;
}

TripWish firstChoices() {
    const auto first = [](AssetBundleType type) {
        return catalogue().info(type).componentsInTree<AssetBundleClass>().at(0)->id;
    };
    const auto& stations = MainController::routeInfo->cities;
    const auto origin =
        std::ranges::find_if(stations, [](auto& city) { return !city->isJunction(); });
    // The destination stays empty, so the player still draws it. The plain flag keeps
    // setUpFreeDrive from varying the trip.
    return {.engine = first(AssetBundleType::engine),
            .coaches = first(AssetBundleType::coach),
            .from = (*origin)->stationid,
            .type = TripType::singleTrip,
            .weather = 0,
            .hour = kMorning,
            .plain = true};
}

void setUpFreeDrive(Player& player, const TripWish& wish) {
    installEverything(player);
    player.press("Drive");
    chooseTrain(player, wish);
    chooseRoute(player, wish);
    chooseConditions(player, wish);
    if (!wish.plain) varyTrip(player);
    player.takePicture("setup-confirm");
    player.press("Begin");
}

void returnToMenu(Player& player) {
    // Goes page by page until the scene changes; when the drive ended without a debriefing, the
    // loop does not run at all.
    for (int page = 1; scenes::current() == kDebriefingScene; ++page) {
        player.wait(3);
        player.takePicture("debriefing-" + std::to_string(page));
        player.press(Player::sees("MainMenu") ? "MainMenu" : "Next");
    }
    player.waitUntil([] { return !MainController::dynamicLoad->isShowing(); }, 10, "the menu");
}

}  // namespace velmora::pilot
