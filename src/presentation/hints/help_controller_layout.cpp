/*
 * Holds the table of hints and builds the overlay that presents them, a spotlight with a card
 * beside it. The table is indexed by the number of the `HelpType`, so its entries have to keep the
 * order of that enum, and each position has to equal the name of a widget. The overlay starts
 * disabled, and `HelpFocus` fills it anew for each hint.
 */
#include "driving/input_controller.h"
#include "presentation/hints/help_controller.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

constexpr auto kUntilPress = HelpDisplayDuration::Event;
// One second of slowed time is longer for the player: about five seconds at a scale of 0.2, nearly
// seven at 0.15.
constexpr auto kBriefly = HelpDisplayDuration::Constant;

// What a first trip cannot do without waits for a press; the rest passes by itself.
const std::array<HelpData, HelpController::kHintCount> HelpController::help{{
    {"Accelerator", "swipe_up", "ThrottleLever", 0, kUntilPress, 0.1f},
    {"Braking", "swipe_down", "ThrottleLever", 0, kUntilPress, 0.03f},
    {"Door", "door_sliding", "DoorButton", 0, kUntilPress, 0.1f},
    {"Signal", "traffic", "NextSignalSlot", 0, kBriefly, 0.15f},
    {"NextStation", "place", "NextStationSlot", 1, kBriefly, 0.2f},
    {"Time", "schedule", "Clock", 2, kBriefly, 0.2f},
    {"Switch", "alt_route", "NextPointsSlot", 2, kBriefly, 0.2f},
    {"Speed", "speed", "SpeedSlot", 1, kBriefly, 0.2f},
    {"SpeedLimit", "speed", "SpeedLimitSlot", 0, kBriefly, 0.2f},
    {"NextSpeedLimit", "signpost", "NextLimitSlot", 1, kBriefly, 0.2f},
    {"Camera", "videocam", "CameraCategory", 2, kBriefly, 0.2f},
    {"Objective", "checklist", "TaskButton", 1, kBriefly, 0.2f},
    {"Reverse", "swap_vert", "Reverser", 0, kUntilPress, 0.1f},
    {"StationStop", "flag", "NextStationSlot", 0, kUntilPress, 0.03f},
}};

void HelpController::layOut() {
    Node screen = canvas(object(), kHintLayer);
    container = screen;
    container->setEnabled(false);
    MaskImage = spotlight(screen, "Spotlight", 140);

    // A starting place: for each hint `placeCard` moves the card to 0.315 or 0.685 of the width,
    // away from the target.
    Node note = box(screen, "HintCard", kWhite, kRadius).width(720).at({0.5f, 0.7f});
    textContent = note.asRow(kMargin).padding(kMargin);
    Node badge = box(note, "Badge", kYellow, Image::kRound).size(132);
    logo = icon(badge, "info", 76).centred();
    Node words = column(note, "Words", 10).flex();
    header = text(words, "Header", Role::Heading);
    description = text(words, "Description", Role::Body);
    pressNote = label(words, "ZRL_HintPress", Role::Caption);
}

}  // namespace velmora
