/*
 * Follows the passengers of a real drive from the first platform through the train's doors to the
 * next stop. The door button starts the boarding and a second press, once Done is shown, lets the
 * drive go on. The test reads the people manager of the running game without changing it, by the
 * names of its sets and by where each person hangs in the scene.
 */
#include "driving/stops/door_script.h"
#include "platform/scene/object.h"
#include "presentation/passengers/people_manager.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using StationPassengers = test::DriveTest;

// Counts the first pool alone, and leaves out people hidden by an inactive parent as well as those
// switched off themselves.
int shownPeople(const PeopleManager& people) {
    return static_cast<int>(std::ranges::count_if(
        people.peopleSamples1,
        [](const Ref<Object>& person) { return person->activeInHierarchy(); }));
}

TEST_F(StationPassengers, WaitOnThePlatformAndBoardThroughTheOpenDoors) {
    planTrip();
    openDrive();
    const PeopleManager& people = *Game::hub().peopleManager;
    const int waiting = shownPeople(people);
    ASSERT_GE(waiting, 10);
    ASSERT_EQ(people.people_set_in_place, std::vector<std::string>{"peopleSet1"});

    hand.click("DoorButton");
    runSeconds(12);
    EXPECT_EQ(people.people_entrained, std::vector<std::string>{"peopleSet1"});
    EXPECT_LT(shownPeople(people), waiting) << "some have gone in";
    // A passenger who has boarded no longer shares the pool's parent but has a DoorType somewhere
    // above.
    EXPECT_TRUE(std::ranges::any_of(people.peopleSamples1, [&](const Ref<Object>& person) {
        return person->parent() != people.peopleSamples1.front()->parent() &&
               person->componentInParents<DoorType>();
    })) << "they ride in the doorways of the train";

    ASSERT_TRUE(runUntil([] { return test::findShown("StatusBox/Done"); }, 60));
    hand.click("DoorButton");
    ASSERT_TRUE(runUntil([] { return test::findShown("ThrottleLever"); }, 200));
    EXPECT_EQ(people.people_set_in_place, std::vector<std::string>{"peopleSet2"})
        << "the next platform has its own set waiting";
}

}  // namespace
}  // namespace velmora
