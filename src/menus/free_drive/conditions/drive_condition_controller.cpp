/*
 * Turns a chosen weather and hour into the trip's conditions and checks both against the driving
 * permits. onOpen restores the saved choice by running the same handlers as a press or a move of
 * the slider. Those handlers save the choice, write it to the trip if it is not locked, fill the
 * summary card and end in showAccess, which decides what the shell's Next button does. The same
 * page serves two steps, told apart by choosesTime.
 */
#include "menus/free_drive/conditions/drive_condition_controller.h"

#include "core/app/main_controller.h"
#include "core/trip/game_data.h"
#include "core/trip/timetable.h"
#include "driving/game.h"
#include "menus/trip_cards/drive_route_pair_card.h"
#include "progression/permits/permit_controller.h"
#include "theme/theme.h"

namespace velmora {

namespace {

/// The first `Driving` permit that `matches`, or absent.
template <class Predicate>
Ref<DrivingPermit> findPermit(Predicate matches) {
    for (const auto& permit :
         MainController::permitController->getPermitsByCategory(PermitCategory::Driving)) {
        // The first match wins, so the order of the permits matters to callers. A permit of
        // another class in this category makes the cast throw.
        if (auto& driving = dynamic_cast<DrivingPermit&>(*permit); matches(driving)) return driving;
    }
    return {};
}

Ref<DrivingPermit> permitOf(DrivingPermitType type) {
    return findPermit([type](const DrivingPermit& permit) { return permit.type == type; });
}

/// A condition that has no permit is free.
bool isLocked(const DrivingPermit* permit) {
    return permit != nullptr && !permit->owned();
}

NextFace accessTo(const DrivingPermit* permit) {
    return isLocked(permit) ? NextFace::unlock : NextFace::next;
}

}  // namespace

void DriveConditionController::Awake() {
    for (int index = 0; const DriveWeatherCard& card : weather) {
        // Each handler keeps its own copy of the index, taken before the increment.
        card.button->onClick.add([this, at = index++] { weatherClicked(at); });
    }
    timeSlider->onValueChanged.add(this, &DriveConditionController::TimeValueChanged);
}

void DriveConditionController::onOpen() {
    MainController::AnalyticsScreen("Drive",
                                    choosesTime() ? "Condition_Time" : "Condition_Weather");
    // A copy, since the handlers called below write to the same record.
    const ConditionSelection saved = MainController::driverData.conditionSelection;
    Game::gameData->start_time = kNotChosen;
    // On the weather step this stays empty, so a time left from an earlier visit cannot hold Next
    // back.
    time_permit = nullptr;
    timeObject->setActive(choosesTime());
    showPermits();
    weatherClicked(saved.driveWeather);
    if (choosesTime()) {
        timeSlider->show(saved.driveTime);
        // The hour is read back from the slider, so the text and the permit agree with the
        // position shown.
        TimeValueChanged(timeSlider->value());
    }
}

void DriveConditionController::onNextButtonPressed() {
    shell().goTo(choosesTime() ? DriveSubScreenNames::conformed : DriveSubScreenNames::time);
}

void DriveConditionController::onBackButtonPressed() {
    shell().goTo(choosesTime() ? DriveSubScreenNames::weather : DriveSubScreenNames::fromroute);
}

void DriveConditionController::showPermits() {
    for (const DriveWeatherCard& card : weather) {
        card.lockImage->setActive(isLocked(permitOf(card.weatherConditionType).get()));
    }
    // Bands are laid end to end as fractions of the slider. With limits of 3 and 23.75, a permit
    // with range 13.375 ends at 10.375 / 20.75 = 0.5, and the next band starts there. A band
    // without a permit is hidden and takes no room.
    float band_start = 0;
    for (const DriveTimeCard& card : time) {
        const Ref<DrivingPermit> permit = permitOf(card.timeConditionType);
        card.badge->object().setActive(static_cast<bool>(permit));
        if (!permit) continue;
        const float band_end =
            inverseLerp(timeSlider->min_value, timeSlider->max_value, permit->range);
        card.badge->region = {{std::exchange(band_start, band_end), 0}, {band_end, 1}};
        card.lockImage->setActive(!permit->owned());
    }
}

void DriveConditionController::weatherClicked(int index) {
    GameData& trip = *Game::gameData;
    const DriveWeatherCard& chosen = weather.at(static_cast<std::size_t>(index));
    for (const DriveWeatherCard& card : weather) theme::setSelected(*card.button, &card == &chosen);
    // A locked choice is saved too and stays selected, while the trip gets kNotChosen until the
    // permit is owned.
    MainController::driverData.conditionSelection.driveWeather = index;

    weather_permit = permitOf(chosen.weatherConditionType);
    trip.weather = isLocked(weather_permit.get()) ? kNotChosen : index;
    if (weather_permit) {
        trip.weatherId = weather_permit->permitId;
        shell()
            .summaryOf(DriveSubScreenNames::weather)
            .show(*weather_permit, accessTo(weather_permit.get()));
    }
    showAccess(weather_permit.get(), time_permit.get());
}

void DriveConditionController::TimeValueChanged(float hour) {
    GameData& trip = *Game::gameData;
    MainController::driverData.conditionSelection.driveTime = hour;
    timeValue->text = clockText(hour);

    // A range is the last hour of its band, inclusive, which relies on the permits being listed
    // from early to late. With ranges of 6 and 10, hour 6 falls in the first and 6.25 in the
    // second. Past the last range there is no permit, and the hour counts as free.
    time_permit = findPermit([hour](const DrivingPermit& permit) {
        return permit.condition == ConditionType::Time && permit.range >= hour;
    });
    trip.start_time = isLocked(time_permit.get()) ? kNotChosen : hour;
    if (time_permit) {
        trip.timeId = time_permit->permitId;
        shell()
            .summaryOf(DriveSubScreenNames::time)
            .show(timeValue->text, time_permit->icon, accessTo(time_permit.get()));
    }
    for (const DriveTimeCard& card : time) {
        const bool current = time_permit && time_permit->type == card.timeConditionType;
        card.badge->object().component<Image>()->color = current ? theme::kSelected : theme::kWhite;
    }
    showAccess(time_permit.get(), weather_permit.get());
}

void DriveConditionController::showAccess(const DrivingPermit* changed,
                                          const DrivingPermit* other) {
    // The condition just touched comes first if it is locked. Otherwise the other one decides: an
    // owned time with a locked weather still turns Next into the way to the weather's permit.
    // Without either, the id is 0 and Next is open.
    const DrivingPermit* wanted = isLocked(changed) ? changed : other;
    shell().setAccess(accessTo(wanted), PermitCategory::Driving, wanted ? wanted->permitId : 0);
}

}  // namespace velmora
