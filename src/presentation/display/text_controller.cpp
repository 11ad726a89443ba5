/*
 * Writes the drive's readings to the display: speed, limits, signal aspect and the next station.
 * `Initialize` sets the units and the resting colours and hooks up the title cards; after that the
 * other methods push values into the rows that `row` finds by type. Flashing and blinking run as
 * routines, whose handles are kept where they must be stopped or restarted. On the High
 * difficulty, `SetContainerStatus` and the limit flash do nothing.
 */
#include "presentation/display/text_controller.h"

#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "presentation/hints/help_controller.h"
#include "theme/theme.h"

namespace velmora {
namespace {

constexpr float kMilesPerKilometre = 0.6214f;
constexpr float kExactMilesPerKilometre = 0.621371f;
constexpr float kFlashStep = 0.4f;

constexpr Color kGameUiGrey{0.25f, 0.25f, 0.25f};
constexpr Color kGameUiGreen{0.25f, 0.63f, 0};
constexpr Color kGameUiRed{1, 0.08f, 0.08f};
constexpr Color kSignRed = Color::hex(0xD90F0F);

// Where the single signal light sits for an aspect, as a local height, and its colour there.
struct Lamp {
    float height;
    Color color;
};

/// By `SignalState`.
constexpr std::array<Lamp, 3> kLamps{{{26, {1, 0, 0}}, {0, {1, 0.92f, 0.016f}}, {-26, {0, 1, 0}}}};

bool isHard() {
    return MainController::optionData.difficulty() == GamePlayDifficulty::High;
}

// Hides first and shows last, so a flash that runs to its end leaves the target visible. With
// `times` at 3 it takes six steps of 0.4 s, 2.4 s in all.
Routine flash(Ref<Object> target, int times) {
    for (int i = 0; i < 2 * times; ++i) {
        target->setActive(i % 2 == 1);
        co_await seconds(kFlashStep);
    }
}

}  // namespace

// Multiplier from kilometres to the player's unit: 100 km/h is shown as 100 or, in miles, as 62.
float TextController::speedFactor() {
    return MainController::optionData.metricSpeed() ? 1 : kMilesPerKilometre;
}

void TextController::Initialize() {
    const std::string unit = LocalizationManager::GetLocalizedValue(
        MainController::optionData.metricSpeed() ? "KMPH" : "MPH");
    for (const TextTypes type :
         {TextTypes::speedLimit, TextTypes::trainSpeed, TextTypes::upcomingLimit}) {
        row(type).unit->text = unit;
    }
    for (const TextData& data : text) {
        // Rows without a button have no title card to open. For the others the card shows only
        // while the button is held down.
        if (!data.button) continue;
        data.button->onPointerDown.add(this, [card = data.titleCard] { card->setActive(true); });
        data.button->onPointerUp.add(this, [card = data.titleCard] { card->setActive(false); });
    }
    OverSpeedingRed(false);
    DistToStationGreen(false);
    watchDrive();
}

void TextController::refreshVisibility() {
    container->setEnabled(underway());
    clock->setEnabled(inView() && !ended);
}

// Reads the row's own active flag, so it is also false during the hidden half of a flash.
bool TextController::shows(TextTypes type) {
    return row(type).container->activeSelf();
}

// On the High difficulty the row keeps the state it already has, whichever way `shown` points.
void TextController::SetContainerStatus(TextTypes type, bool shown) {
    if (!isHard()) row(type).container->setActive(shown);
}

void TextController::showValue(TextTypes type, int value) {
    row(type).value->text = std::to_string(value);
}

void TextController::showSpeed(float kmh) {
    showValue(TextTypes::trainSpeed, roundToInt(kmh * speedFactor()));
}

void TextController::OverSpeedingRed(bool setred) {
    row(TextTypes::trainSpeed).value->setColor(setred ? kGameUiRed : kGameUiGrey);
}

// The values are written even when the difficulty keeps `SetContainerStatus` from showing the row.
// A missing `limit` gives a dash and a grey rim.
void TextController::showNextLimit(float distance, std::optional<int> limit) {
    SetContainerStatus(TextTypes::upcomingLimit, true);
    const bool metric = MainController::optionData.metricSpeed();
    showValue(TextTypes::upcomingLimit,
              roundToInt(distance * (metric ? 1 : kExactMilesPerKilometre)));
    // A red sign with a dash read as "no entry"; until the number can be read, the sign is grey.
    row(TextTypes::upcomingLimitValue).value->text = limit ? std::to_string(*limit) : "–";
    row(TextTypes::upcomingLimitValue).value->setColor(limit ? theme::kInk : theme::kGrey);
    nextLimitRim->color = limit ? kSignRed : theme::kGrey;
}

void TextController::SpeedLimitLabelFlash() {
    if (isHard()) return;
    // A flash cut short may leave the row hidden; the new one ends by showing it again.
    limit_flash.stop();
    limit_flash = startRoutine(flash(row(TextTypes::speedLimit).container, 3));
}

// One light serves all aspects: it is moved and recoloured, not swapped for another.
void TextController::refreshSignalLights(SignalState aspect) {
    const Lamp& lamp = kLamps.at(static_cast<std::size_t>(aspect));
    SignalLight->object().setLocalPosition({0, lamp.height, 0});
    SignalLight->color = lamp.color;
}

// Without a distance the row shows the localized "TBD", and any approach blinking ends too.
void TextController::showStation(const std::string& station, std::optional<int> distance) {
    TextData& data = row(TextTypes::upcomingStation);
    data.label->text = station;
    data.value->text =
        distance ? std::to_string(*distance) : LocalizationManager::GetLocalizedValue("TBD");
    if (!distance) endApproach();
}

// The row flashes twice and stops by itself, while the name plate blinks on until `endApproach`
// stops it through the stored handle.
void TextController::announceApproach() {
    startRoutine(flash(row(TextTypes::upcomingStation).container, 2));
    stationNameBlink = startRoutine(StationNameIndication());
}

void TextController::endApproach() {
    stationNameBlink.stop();
    DistToStationGreen(false);
}

// Never finishes by itself; each round hides the plate for 0.4 s and shows it for 0.4 s.
Routine TextController::StationNameIndication() {
    for (;;) co_await flash(stationPlate->object(), 1);
}

void TextController::DistToStationGreen(bool setgreen) {
    // Only turning green asks for the station-stop hint, so the resets from `Initialize` and
    // `endApproach` do not raise it.
    if (setgreen) Game::hub().helpController->CryForHelp(HelpType::StationStop);
    TextData& data = row(TextTypes::upcomingStation);
    data.value->setColor(setgreen ? kGameUiGreen : kGameUiGrey);
    data.label->setColor(setgreen ? Color::hex(0x000000) : theme::kWhite);
    stationPlate->color = setgreen ? kGameUiGreen : theme::kNavy;
    // The blink may have been stopped in its hidden half, which would leave the plate out of
    // sight.
    stationPlate->object().setActive(true);
}

}  // namespace velmora
