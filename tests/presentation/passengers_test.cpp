/*
 * Builds small scenes of people, platforms and a door, and checks how the people manager places,
 * boards and unloads them. prepare makes two pools of inactive people and hands them to the
 * manager. SetPeople then wakes a set at a platform's places, EnTrainPeople walks it to the door,
 * and DeTrainPeople brings it out at a later stop. The manager's lists of sets in place and sets
 * aboard, together with each person's parent and active flag, show how far this has come.
 */
#include "platform/graphics/motion/animator.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "presentation/passengers/human_movement.h"
#include "presentation/passengers/people_manager.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

/// Two pools of people and a platform, laid out by each case.
class Passengers : public test::EngineTest {
protected:
    // A negative number of places leaves out the Idle Positions object, while 0 creates it empty,
    // so both kinds of bare platform can be tried. A stored_graphics of 0 leaves the preference
    // unset.
    void prepare(int pool_size, int places, int stored_graphics = 0) {
        if (stored_graphics > 0) preferences::setInt("graphics", stored_graphics);
        Object& pools = Object::create("People");
        for (const char* name : {"PeopleSample1", "PeopleSample2"}) {
            Object& pool = pools.addChild(name);
            for (int i = 0; i < pool_size; ++i) {
                Object& person = pool.addChild("Person");
                person.add<Animator>();
                // People begin switched off, so the ones found active later are those the manager
                // has placed.
                person.setActive(false);
            }
        }
        platform = Object::create("Platform");
        if (places >= 0) {
            Object& standing = platform->addChild("Idle Positions");
            for (int i = 0; i < places; ++i) {
                // Places run along the platform 3 apart from z = -5, so the third is at -11, close
                // to the door that startBoarding puts at -12.
                standing.addChild("Place").setPosition({1.6f, 0.45f, -5.0f - 3.0f * i});
            }
        }
        manager = Object::create("Manager").add<PeopleManager>();
        runFrames();
        manager->Init(pools);
    }

    /// Places the first set, with a door of the train beside the platform, and starts boarding.
    Object& startBoarding() {
        manager->SetPeople(platform);
        runFrames(5);
        Object& door = Object::create("Door");
        door.setPosition({0.8f, 0.45f, -12});
        // Makes this door the one target that walking people can choose.
        HumanMovement::setTargets(HumanMovement::possibleTargets, {door});
        manager->startRoutine(manager->EnTrainPeople());
        return door;
    }

    /// People standing anywhere.
    static int standing(const std::vector<Ref<Object>>& pool) {
        // Reads each person's own switch, so a person counts even if a parent were switched off.
        return static_cast<int>(std::ranges::count_if(
            pool, [](const Ref<Object>& person) { return person->activeSelf(); }));
    }

    Ref<Object> platform;
    Ref<PeopleManager> manager;
};

TEST_F(Passengers, ASetIsNeverLargerThanItsLimitItsPlacesOrItsPool) {
    // The size of a set varies from round to round, so each row gives a range for it.
    struct Case {
        int pool;
        int places;
        int graphics;
        int fewest;
        int most;
    };
    // With ample people and places a set has 10 to 13, or 3 to 6 at graphics 1. Five places cut it
    // to exactly 5, and a pool of three to exactly 3. No places, or no object to hold them, gives
    // an empty set.
    for (const auto [pool, places, graphics, fewest, most] : std::vector<Case>{
             {14, 14, 0, 10, 13},
             {14, 5, 0, 5, 5},
             {3, 14, 0, 3, 3},
             {14, 14, 1, 3, 6},
             {14, 14, 2, 10, 13},
             {14, 0, 0, 0, 0},
             {14, -1, 0, 0, 0},
         }) {
        // Repeated because a single draw could fall inside the range by luck.
        for (int round = 0; round < 20; ++round) {
            prepare(pool, places, graphics);
            manager->SetPeople(platform);
            const int placed = standing(manager->peopleSamples1);
            ASSERT_LE(placed, most) << pool << " people, " << places << " places";
            EXPECT_GE(placed, fewest) << pool << " people, " << places << " places";
            EXPECT_EQ(placed, static_cast<int>(manager->peopleSet1.size()));
            // The next round builds a new manager and platform, and must not inherit the stored
            // graphics level when its own row leaves that unset.
            destroy(manager->object());
            destroy(platform);
            preferences::remove("graphics");
            runFrames();
        }
    }
}

TEST_F(Passengers, TwoPoolsTakeTurnsAndAThirdSetWaitsForOne) {
    prepare(14, 14);
    manager->SetPeople(platform);
    manager->SetPeople(platform);
    EXPECT_GT(standing(manager->peopleSamples1), 0);
    EXPECT_GT(standing(manager->peopleSamples2), 0);
    // A copy, so that it can be compared with the manager's list after the third call.
    const auto before = manager->peopleSet1;
    // Both pools are in use by now, so this call must change neither the first set nor the number
    // of sets in place.
    manager->SetPeople(platform);
    EXPECT_EQ(manager->peopleSet1, before);
    EXPECT_EQ(manager->people_set_in_place.size(), 2u);
}

TEST_F(Passengers, TheyWalkToTheDoorsBoardAndAlightAtTheNextStop) {
    prepare(14, 14);
    Object& door = startBoarding();
    // Copied while the set is complete, to follow the same people through boarding and alighting
    // whatever the manager does with its own list.
    const std::vector<Ref<Object>> set = manager->peopleSet1;
    runSeconds(1);
    EXPECT_TRUE(std::ranges::any_of(set, [](const Ref<Object>& person) {
        return person->component<HumanMovement>()->walking();
    })) << "they walk, and do not glide";
    runSeconds(10);
    EXPECT_EQ(manager->people_entrained, std::vector<std::string>{"peopleSet1"});
    // Boarding makes a person a child of the door and switches them off.
    const auto aboard = std::ranges::count_if(
        set, [&](const Ref<Object>& person) { return person->parent() == door; });
    EXPECT_GT(aboard, 0);
    for (const Ref<Object>& person : set) {
        if (person->parent() == door) {
            EXPECT_FALSE(person->activeSelf()) << "gone in";
        }
    }

    // At the next stop they come out of the same door and walk off along the platform.
    door.setPosition({0.8f, 0.45f, 500});
    Ref<Object> next = Object::create("Next platform");
    Object& places = next->addChild("Idle Positions");
    for (int i = 0; i < 4; ++i) places.addChild("Place").setPosition({1.6f, 0.45f, 490.0f + 4 * i});
    manager->SetPeople(next);
    manager->startRoutine(manager->DeTrainPeople());
    runSeconds(1.5f);
    const auto out = std::ranges::count_if(set, [](const Ref<Object>& person) {
        // The first platform's places lie at negative z, so an active person beyond 480 has come
        // out at the new stop.
        return person->activeSelf() && person->position().z > 480;
    });
    EXPECT_GT(out, 0);
    runSeconds(12);
    EXPECT_TRUE(manager->people_entrained.empty());
    EXPECT_EQ(standing(set), 0) << "those who got off are taken away again";
}

// Guards against the end of an unloading routine clearing away people who have meanwhile been
// placed at another platform.
TEST_F(Passengers, ASetPlacedAgainWhileItsLastPassengersAlightKeepsItsNewPlaces) {
    prepare(14, 14);
    startBoarding();
    runSeconds(11);
    // The first set is aboard by now, so this one is taken from the second pool and the first is
    // free for the next platform once it has alighted.
    manager->SetPeople(platform);

    // The train leaves as soon as they are out, and the first set is placed at the next platform.
    manager->startRoutine(manager->DeTrainPeople());
    // One second starts the alighting but leaves its routine still running when the set is placed
    // again.
    runSeconds(1);
    Ref<Object> next = Object::create("Next platform");
    Object& places = next->addChild("Idle Positions");
    for (int i = 0; i < 14; ++i)
        places.addChild("Place").setPosition({1.6f, 0.45f, 490.0f + 3 * i});
    manager->SetPeople(next);
    // The newest set is at the back. Were it not the first set, the case would not test the
    // overlap at all.
    ASSERT_EQ(manager->people_set_in_place.back(), "peopleSet1");
    runSeconds(12);

    const std::vector<Ref<Object>>& waiting = manager->peopleSet1;
    // Twelve seconds is enough for the unloading in the case above to finish, yet everyone in the
    // newly placed set must still be standing.
    EXPECT_EQ(standing(waiting), std::ssize(waiting));
    for (const Ref<Object>& person : waiting) {
        EXPECT_TRUE(person->component<HumanMovement>()) << "ready to board at the next stop";
    }
}

TEST_F(Passengers, RandomPlacesAreDistinctAndRunOutGracefully) {
    // Five of 14 gives five, nine of 4 gives just four, and three of 0 gives an empty list.
    for (const auto& [wanted, available] :
         std::vector<std::pair<int, int>>{{5, 14}, {9, 4}, {3, 0}}) {
        std::vector<int> chosen = PeopleManager::assignRandomPos(wanted, available);
        EXPECT_EQ(std::ssize(chosen), std::min(wanted, available));
        // Sorting brings equal numbers together, so adjacent_find would meet any place given out
        // twice.
        std::ranges::sort(chosen);
        EXPECT_EQ(std::ranges::adjacent_find(chosen), chosen.end());
        for (const int index : chosen) EXPECT_TRUE(index >= 0 && index < available);
    }
}

}  // namespace
}  // namespace velmora
