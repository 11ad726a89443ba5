/*
 * Stands passengers on the platforms and exchanges them with the train at stops. Two sets, each
 * drawn from its own pool of people, take turns: `SetPeople` places one at the coming platform as
 * the train leaves, `EnTrainPeople` takes it aboard, and `DeTrainPeople` lets it off at the next
 * stop and frees it. The lists `people_set_in_place` and `people_entrained` hold the names of the
 * sets in each state, oldest first. `exchangeAtStop` gives the doors to `HumanMovement` before it
 * starts either exchange.
 */
#include "presentation/passengers/people_manager.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/stops/door_script.h"
#include "driving/stops/station_stop_controller.h"
#include "network/track/track_item.h"
#include "platform/assets/resources.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "presentation/passengers/human_movement.h"

namespace velmora {
namespace {

constexpr int kFewest = 10;
// Below any index, so that an entry still unfilled is not taken for a place already drawn; 0 would
// keep index 0 from being chosen.
constexpr int kUnfilled = -10;
constexpr int kDraws = 499;
constexpr float kBoardingTime = 10;
constexpr float kAlightingTime = 10;
constexpr float kAlightingGap = 0.2f;
/// One in this many of a set stays on the platform.
constexpr int kStayingChance = 5;
/// Written by the content tool.
constexpr const char* kPeopleTemplate = "people/people";
const std::string kSet1 = "peopleSet1";
const std::string kSet2 = "peopleSet2";

template <typename T>
bool contains(const std::vector<T>& items, const T& item) {
    return std::ranges::count(items, item) > 0;
}

Ref<Object> holderOf(const Ref<TrackItem>& platform) {
    return platform ? platform->object().parent() : Ref<Object>{};
}

std::vector<Ref<Object>> childrenOf(const Ref<Object>& parent) {
    return parent ? parent->children() : std::vector<Ref<Object>>{};
}

}  // namespace

void PeopleManager::Start() {
    if (const int level = preferences::getInt("graphics"); level == 1) {
        // Other levels leave `maxPeople` as it is.
        maxPeople = 7;
    } else if (level == 2) {
        maxPeople = 14;
    }
    swap = false;
    isIdlePosEmpty = false;
    people_set_in_place.clear();
    people_entrained.clear();
}

void PeopleManager::Update() {
    if (!settings().debugKeys || !input::keyReleased(input::Key::L)) return;
    for (std::size_t i = 0; i < people_entrained.size(); ++i)
        log::info("people_entrained {}\t{}", i, people_entrained[i]);
}

void PeopleManager::Initialize() {
    const GameData& trip = Game::trip();
    const auto coaches = MainController::allAssetManager->recordOf<CoachClass>(trip.coach_id);
    // Without passenger coaches nothing is loaded or subscribed, so `pools` stays empty and no
    // platform is filled.
    if (!coaches || coaches->coachType != CoachType::Passenger || trip.is_OnlyEngine) return;
    Init(resources::instantiate(kPeopleTemplate, object()));
    // These lists are static and outlive a trip, so the doors and places of the last one are
    // dropped here.
    HumanMovement::possibleTargets = {};
    HumanMovement::possibleTargets2 = {};
    StationStopController& stops = *Game::playerTrainManager->stationStopController;
    stops.StationStopEvent.add(this, [this](bool stopped) {
        if (stopped) {
            startRoutine(exchangeAtStop());
        } else if (Game::playerTrainManager->stationStopController->state !=
                   TrainStoppage::LastStation) {
            // Runs on departure, so the next platform is filled while the train is still on its
            // way.
            SetPeople(holderOf(Game::target_station));
        }
    });
    SetPeople(holderOf(Game::currentStation));
}

void PeopleManager::drawSetSize() {
    // Where the stored level allows no more than the usual fewest, a set is half to all of that.
    const int fewest = maxPeople > kFewest ? kFewest : std::max(1, maxPeople / 2);
    // The `fewest + 1` keeps the range from being empty. A maximum of 7 gives a range from 3 to 7,
    // one of 14 from 10 to 14, and one of 1 from 1 to 2.
    totalPeople = random::range(fewest, std::max(fewest + 1, maxPeople));
}

void PeopleManager::Init(Object& pool_parent) {
    pools = pool_parent;
    drawSetSize();
    peopleSamples1 = childrenOf(pool_parent.findChild("PeopleSample1"));
    peopleSamples2 = childrenOf(pool_parent.findChild("PeopleSample2"));
    peopleSamplesLength = static_cast<int>(peopleSamples1.size());
}

// Draws different indices below `pos_array_len` in random order, and draws again on a duplicate.
// The result can be shorter than asked for: 5 wanted out of 3 gives at most 3, and the limit on
// draws ends the search.
std::vector<int> PeopleManager::assignRandomPos(int ranLen, int pos_array_len) {
    std::vector<int> chosen(static_cast<std::size_t>(std::max(ranLen, 0)), kUnfilled);
    std::size_t filled = 0;
    for (int draw = 0; draw < kDraws && filled < chosen.size() && pos_array_len > 0; ++draw) {
        const int index = random::range(0, pos_array_len);
        if (std::ranges::count(chosen, index) == 0) chosen[filled++] = index;
    }
    chosen.resize(filled);
    return chosen;
}

void PeopleManager::findStandingPlaces(const Object& pplParent) {
    drawSetSize();
    const std::vector<Ref<Object>> places = childrenOf(pplParent.findChild("Idle Positions"));
    isIdlePosEmpty = places.empty();
    // The smaller pool counts, so that the number suits whichever set is next. With pools of 20
    // and 18 and 12 places, `length` is 12 and a draw of 13 people is cut to 12.
    const int pool = std::min(peopleSamplesLength, static_cast<int>(peopleSamples2.size()));
    const int length = std::min(pool, static_cast<int>(places.size()));
    totalPeople = std::min(totalPeople, length);
    idlePos.assign(places.begin(), places.begin() + length);
}

// Gives the set itself, not a copy, and takes every name but the first as the second set.
std::vector<Ref<Object>>& PeopleManager::setNamed(const std::string& name) {
    return name == kSet1 ? peopleSet1 : peopleSet2;
}

Object& PeopleManager::poolOf(const std::string& name) const {
    return *pools->findChild(name == kSet1 ? "PeopleSample1" : "PeopleSample2");
}

void PeopleManager::SetPeople(Ref<Object> pplParent) {
    if (!pplParent || !pools) return;
    isModuleRunning = true;
    // Comes before the checks below, because `idlePos` also serves those who get off here, even
    // when no new set can be placed.
    findStandingPlaces(*pplParent);
    const bool both_stand =
        contains(people_set_in_place, kSet1) && contains(people_set_in_place, kSet2);
    const std::string& name = swap ? kSet2 : kSet1;
    // A set that still waits or rides cannot be placed a second time. The platform then stays
    // empty and `swap` unchanged, so the same set is tried at the next one.
    const bool taken = contains(people_set_in_place, name) || contains(people_entrained, name);
    if (both_stand || taken || totalPeople == 0) {
        isModuleRunning = false;
        return;
    }
    const std::vector<Ref<Object>>& pool = swap ? peopleSamples2 : peopleSamples1;
    std::vector<Ref<Object>>& set = setNamed(name);
    set.clear();
    for (const int index : assignRandomPos(totalPeople, static_cast<int>(pool.size())))
        set.push_back(pool.at(static_cast<std::size_t>(index)));
    people_set_in_place.push_back(name);
    // `name` and `pool` were chosen above and keep to the old value; the flip affects the next
    // platform.
    swap = !swap;

    const std::vector<int> places =
        assignRandomPos(static_cast<int>(set.size()), static_cast<int>(idlePos.size()));
    // Whoever got no place is dropped, so that person and place share the index `i` below.
    set.resize(places.size());
    selectedPPL = set;
    for (std::size_t i = 0; i < set.size(); ++i) {
        Object& person = *set[i];
        Object& place = *idlePos.at(static_cast<std::size_t>(places[i]));
        // Someone who has ridden may still hang under a door of the train, and is brought back to
        // the pool first.
        person.setParent(poolOf(name));
        person.setPosition(place.position());
        person.setRotation(place.rotation());
        person.setActive(true);
        // A walker left from an earlier turn would keep its old `point` and state.
        if (const Ref<HumanMovement> old = person.component<HumanMovement>()) destroy(old);
        person.add<HumanMovement>().point = place;
    }
    isModuleRunning = false;
}

Routine PeopleManager::EnTrainPeople() {
    isModuleRunning = true;
    if (people_set_in_place.empty() || people_entrained.size() >= 2) {
        isModuleRunning = false;
        co_return;
    }
    const std::string name = people_set_in_place.front();
    people_set_in_place.erase(people_set_in_place.begin());
    // From here the set counts as aboard, although its people are still walking.
    people_entrained.push_back(name);
    selectedPPL = setNamed(name);
    const bool doors = !HumanMovement::possibleTargets.objects.empty();
    std::vector<Ref<HumanMovement>> walkers;
    if (doors) {
        for (const Ref<Object>& person : selectedPPL) {
            try {
                const Ref<HumanMovement> walk = person->component<HumanMovement>();
                if (random::range(1, kStayingChance + 1) == 1) {
                    // Keeps the `HumanMovement`, which is how `DeTrainPeople` later tells that
                    // this one never boarded.
                    walk->type = HumanMovement::Role::stays;
                    continue;
                }
                walk->type = HumanMovement::Role::walks;
                walk->startRoutine(walk->MoveTowardsDoor(true));
                walkers.push_back(walk);
            } catch (const std::exception& failure) {
                log::warning("a passenger cannot board: {}", failure.what());
            }
        }
    }
    // At the default speed of 0.5 units a second, ten seconds cover about 5 units.
    co_await seconds(kBoardingTime);
    // Whoever has not reached a door by now is taken aboard where they are.
    for (const Ref<HumanMovement>& walk : walkers) {
        if (!walk) continue;
        Object& person = walk->object();
        person.setActive(false);
        // Under the door the passenger travels with the train and gets off where they got on.
        // `target` is empty if the walk never chose a door.
        if (walk->target) person.setParent(walk->target);
        destroy(walk);
    }
    isModuleRunning = false;
}

Routine PeopleManager::DeTrainPeople() {
    // `idlePos` was filled for this platform when the train left the last one.
    HumanMovement::setTargets(HumanMovement::possibleTargets2, idlePos);
    if (people_entrained.empty()) co_return;
    const std::string name = people_entrained.front();
    people_entrained.erase(people_entrained.begin());
    // A copy, since `SetPeople` can clear and refill the set during the waits below.
    const std::vector<Ref<Object>> set = setNamed(name);
    if (set.empty()) co_return;
    std::vector<Ref<HumanMovement>> walkers;
    for (const Ref<Object>& person : set) {
        // Still has the component, so this one stayed behind on the platform; `RemovePeople`
        // clears them away at the end.
        if (person->component<HumanMovement>()) continue;
        person->setParent(poolOf(name));
        person->setActive(true);
        auto& walk = person->add<HumanMovement>();
        walk.type = HumanMovement::Role::walks;
        // Its own place, so that `takePlace` leaves it at the door; without a point that routine
        // would go on waiting.
        walk.point = person;
        walkers.push_back(walk);
    }
    // Gives the new walkers time to start before they are sent off.
    co_await seconds(kAlightingGap);
    for (const Ref<HumanMovement>& walk : walkers) {
        if (walk) walk->startRoutine(walk->MoveTowardsDoor(false));
        // Spaces them out: ten passengers leave over two seconds.
        co_await seconds(kAlightingGap);
    }
    co_await seconds(kAlightingTime);
    // A train that leaves at once can have this set placed at the next platform meanwhile: those
    // placed again keep their new places.
    const bool placed_again =
        contains(people_set_in_place, name) || contains(people_entrained, name);
    std::vector<Ref<Object>> leaving;
    std::ranges::copy_if(set, std::back_inserter(leaving), [&](const Ref<Object>& person) {
        // If the set held A, B and C and now holds B and D, A and C are removed and B stays.
        return !placed_again || !contains(setNamed(name), person);
    });
    RemovePeople(leaving);
}

// Makes people free for another draw: they are hidden and lose their walker, but are not
// destroyed.
void PeopleManager::RemovePeople(const std::vector<Ref<Object>>& temp) {
    for (const Ref<Object>& person : temp) {
        if (!person) continue;
        person->setActive(false);
        if (const Ref<HumanMovement> walk = person->component<HumanMovement>()) destroy(walk);
    }
}

/// Once the doors on the platform side are open, those aboard get off and those waiting get on.
Routine PeopleManager::exchangeAtStop() {
    // The stop event can come before the doors are open, and `activeDoorSide` is read only once
    // they are.
    const DoorScript& doors = *Game::hub().doorScript;
    while (doors.MainDoorState != DoorState::open) co_await nextFrame();
    std::vector<Ref<Object>> openings;
    for (const Ref<DoorType>& door : doors.activeDoorSide) {
        if (door && door->doorCategory == DoorType::Category::door)
            openings.push_back(door->object());
    }
    HumanMovement::setTargets(HumanMovement::possibleTargets, std::move(openings));
    const TrainStoppage stop = Game::playerTrainManager->stationStopController->state;
    // Alighting starts first because it takes the oldest set aboard. With set 1 riding and set 2
    // waiting, 1 gets off and 2 gets on; in the other order, a train with nobody aboard would let
    // off the set that has just begun to board.
    if (stop != TrainStoppage::FirstStation) startRoutine(DeTrainPeople());
    if (stop != TrainStoppage::LastStation) startRoutine(EnTrainPeople());
}

}  // namespace velmora
