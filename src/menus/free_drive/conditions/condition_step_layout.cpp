/*
 * Lays out the page for weather and start time and hands its widgets to DriveConditionController.
 * The weather cards and the bands of the day are built from two tables, whose order carries over
 * into the controller's lists. The controller later decides which locks show, where the bands lie
 * and whether the time card is visible at all.
 */
#include "menus/free_drive/conditions/condition_step_layout.h"

#include "menus/free_drive/conditions/drive_condition_controller.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

namespace {

using enum DrivingPermitType;

// The type finds the permit, the key serves as both node name and label, and the icon is the
// symbol drawn.
struct ConditionLook {
    DrivingPermitType type;
    const char* key;
    const char* icon;
};

// A card's position becomes the index that is saved and written to the trip as its weather, so
// reordering the rows changes what a stored choice means.
constexpr std::array<ConditionLook, 6> kWeathers{{{Clear, "Clear", "wb_sunny"},
                                                  {overCast, "Overcast", "cloud"},
                                                  {Rain, "Rain", "umbrella"},
                                                  {Thunderstorm, "Thunderstorm", "thunderstorm"},
                                                  {Fog, "Fog", "foggy"},
                                                  {Snow, "Snow", "ac_unit"}}};

// Ordered from early to late, because showPermits starts a band where the one before it ended.
constexpr std::array<ConditionLook, 6> kBands{{{EarlyMorning, "Early Morning", "wb_twilight"},
                                               {Morning, "Morning", "light_mode"},
                                               {Noon, "Noon", "brightness_high"},
                                               {AfterNoon, "Afternoon", "brightness_medium"},
                                               {Evening, "Evening", "brightness_4"},
                                               {NightDrive, "Night", "nights_stay"}}};

// Hours as decimals: 23.75 is a quarter to midnight. In quarter-hour steps the slider has (23.75 -
// 3) / 0.25 = 83 steps.
constexpr float kEarliestStart = 3;
constexpr float kLatestStart = 23.75f;
constexpr float kQuarterHour = 0.25f;

// The pin's distance grows with the badge: 17.6 for a size of 44, 11.2 for 28. The node is
// returned so that the controller can switch it on and off.
Node lockBadge(Node card, float size) {
    const Node lock = icon(card, "lock", size).color(kRed).named("Locked");
    lock.get<Image>().color_on_dark = kYellow;
    return lock.pin(Align::End, Align::Start, size / 2.5f);
}

void addWeathers(Node step, DriveConditionController& controller) {
    const Node cards = grid(step, "Weathers", 3).flex();
    for (const auto& [type, key, symbol] : kWeathers) {
        const Node choice = cardButton(cards, key).asColumn(8).justify(Align::Centre).padding(kGap);
        const Node sign = picture(choice, "Sign", symbol).size(160, Widget::kAuto).padding(0, 80);
        sign.get<Image>().largest_icon = 0;
        sign.get<Image>().color = kNavy;
        label(choice, key, Role::Action).fontSize(34).centreText().height(44);
        controller.weather.push_back({type, choice, lockBadge(choice, 44)});
    }
}

void addTime(Node step, DriveConditionController& controller) {
    const Node sheet = card(step, "StartTime").asColumn(4).padding(kMargin, 20, kMargin, kMargin);
    // The controller hides this whole card on the weather step.
    controller.timeObject = sheet;
    const Node heading = row(sheet, "Heading").margin(28, 0);
    label(heading, "Start time", Role::Heading).flex();
    controller.timeValue = text(heading, "TimeValue", Role::Display);
    controller.timeSlider = slider(sheet, "TimeSlider", kEarliestStart, kLatestStart);
    controller.timeSlider->step = kQuarterHour;

    // The bands label the slider's scale: flat, with a hairline between them, and only the one
    // that holds the chosen hour marked. They are not pressed.
    const Node bands = group(sheet, "Bands").height(110).margin(28, 0);
    for (const auto& [type, key, symbol] : kBands) {
        const Node band = box(bands, key, kWhite, 14).padding(4, 10, 4, 4).asColumn(0);
        box(band, "Tick", kPaper).size(3, 64).pin(Align::Start, Align::Centre);
        icon(band, symbol, 36);
        label(band, key, Role::Caption).centreText().flex();
        // The band gets its place along the scale later, when showPermits has read the hours from
        // the permits.
        controller.time.push_back({type, band, lockBadge(band, 28)});
    }
}

}  // namespace

ScreenType& buildConditionStep(Node step) {
    // The controller's Awake walks the weather list and uses the slider, so both have to be filled
    // in before it runs.
    auto& controller = step.asColumn(kMargin).add<DriveConditionController>();
    addWeathers(step, controller);
    addTime(step, controller);
    return controller;
}

}  // namespace velmora
