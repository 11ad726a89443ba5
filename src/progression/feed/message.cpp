/*
 * Holds the feed's fixed table of messages and looks them up by id. Each entry joins a phrase, a
 * stay in seconds, a symbol and a colour, and callers get a reference into the table instead of a
 * copy. The table is constant and lasts until the program ends, so such a reference can be kept.
 */
#include "progression/feed/message.h"

#include <map>

namespace velmora {
namespace {

// The symbol names differ from the constants' own names, as `kStation` gives "place"; the cards
// receive the text on the right.
constexpr const char* kSpeed = "speed";
constexpr const char* kSignal = "traffic";
constexpr const char* kStation = "place";
constexpr const char* kTrackChange = "alt_route";
constexpr const char* kRoute = "route";
constexpr const char* kWin = "flag";
constexpr const char* kLose = "report";

constexpr Color kYellow = Color::hex(0xFFCF00);
constexpr Color kRed = Color::hex(0xD01003);
constexpr Color kGreen = Color::hex(0x03F048);
constexpr Color kBlue = Color::hex(0x32539F);
constexpr Color kMaroon = Color::hex(0xB65A54);
constexpr Color kGrey = Color::hex(0x494949);
constexpr Color kGreener = Color::hex(0x009801);
constexpr Color kOrange = Color::hex(0xCA5D16);
constexpr Color kLightBlue = Color::hex(0x4CA1B2);

using enum MessageId;

// The phrase doubles as the localisation key, so rewording one here also changes the key it is
// looked up by. The order of the entries is free, as the map sorts by id, but an id may appear
// only once: of two entries, one would be dropped silently. `BufferCrash` and `CrashedBuffer` are
// separate messages with their own text and duration.
const std::map<MessageId, Message> kMessages{
    {SignalCaution, {"Caution - red signal ahead", 3, kSignal, kYellow}},
    {BrokeSignal, {"Broke Signal", 100, kSignal, kRed}},
    {GoodGoing, {"Good going", 3, kSignal, kGreen}},
    {Reached, {"Reached", 3, kStation, kBlue}},
    {Approaching, {"Approaching", 7, kStation, kBlue}},
    {StationMissed, {"Station missed", 100, kStation, kGrey}},
    {WaitSignal, {"Wait for Green Signal", 100, kSignal, kYellow}},
    {Overspeeding, {"Overspeeding", 5, kSpeed, kOrange}},
    {SkippedStation, {"Skipped station: End of Simulation", 6, kLose, kRed}},
    {EmergencyBrake, {"Emergency brake applied", 2, kSpeed, kRed}},
    {BufferCrash, {"Crashed into buffer: End of Simulation", 5, kLose, kRed}},
    {AverageAccuracy, {"Average Accuracy", 3, kStation, kGreen}},
    {GoodAccuracy, {"Good Accuracy", 3, kStation, kGreen}},
    {ExcellentAccuracy, {"Excellent Accuracy", 3, kStation, kGreen}},
    {PerfectAccuracy, {"Perfect Accuracy", 3, kStation, kGreen}},
    {AverageTimeliness, {"Average Timeliness", 3, kStation, kGreen}},
    {GoodTimeliness, {"Good Timeliness", 3, kStation, kGreen}},
    {ExcellentTimeliness, {"Excellent Timeliness", 3, kStation, kGreen}},
    {PerfectTimeliness, {"Perfect Timeliness", 3, kStation, kGreen}},
    {SimCompleted, {"Simulation completed", 2, kWin, kGreener}},
    {PassengersBoarding, {"Passengers are boarding the train", 3, kStation, kBlue}},
    {PassengersBoarded, {"Passengers have boarded", 3, kRoute, kLightBlue}},
    {TrackSwitch, {"Track switch ahead", 3, kTrackChange, kMaroon}},
    {TrainWandered, {"Wandered off path: End of Simulation", 7, kLose, kRed}},
    {CrashedBuffer, {"Crashed into buffer", 3, kStation, kRed}},
    {HardAcceleration, {"Hard Acceleration", 5, kSpeed, kRed}},
    {WaitingSignal, {"Waiting for signal to proceed", 100, kSignal, kRed}},
    {SharpBraking, {"Sharp braking", 5, kSpeed, kRed}},
    {DoorClosedWhileBoarding, {"Door closed while passengers were boarding", 5, kStation, kRed}},
    {DoorsOpen, {"Departed without closing doors", 5, kStation, kRed}},
    {DoorStillClosed, {"Open the doors", 100, kStation, kRed}},
    {Panto, {"Pantograph Not Lifted", 5, kSpeed, kRed}},
};

}  // namespace

const Message& Message::of(MessageId id) {
    // Throws `std::out_of_range` for an id without an entry, so a new `MessageId` needs its line
    // in the table before it is used. The table is filled during static initialisation, so static
    // initialisers in other files must not rely on it.
    return kMessages.at(id);
}

}  // namespace velmora
