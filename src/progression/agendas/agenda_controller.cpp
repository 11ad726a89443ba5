/*
 * Builds the agenda templates and works out their numeric targets in two stages. `makeTemplate`
 * calls `ThresholdAssignment` without a scenario, which draws the speed and comfort targets at
 * once. Targets that count stops remain 0 in the template until the function is called again with
 * a scenario, on a copy of it. The comfort target depends on the driver level at the moment `Init`
 * runs, so a new level takes effect only when the templates are rebuilt.
 */
#include "progression/agendas/agenda_controller.h"

#include "core/app/main_controller.h"
#include "core/trip/simulation_data.h"
#include "platform/base/random.h"
#include "progression/permits/permit_ids.h"

namespace velmora {

namespace {

constexpr int kCabLightPermit = permitIdOf(FeaturePermitType::Cablight);
constexpr int kHeadlightPermit = permitIdOf(FeaturePermitType::Headlight);

/// Both ends included.
int draw(int low, int high) {
    // `random::range` leaves out its upper bound for whole numbers, hence the + 1.
    return random::range(low, high + 1);
}

// The icon number is an index into the card's table of eight symbols, read with `at`, so a number
// of 8 or more would throw when the card is shown.
Agenda makeTemplate(AgendaType name, std::string phrase, int permit_id, int icon, JobType job,
                    Repeatable repeatable, std::string heading, ScoreLevel level) {
    Agenda agenda{.agendaName = name,
                  .agendaAvalibility = job,
                  ._agendaMultiple = repeatable,
                  ._agendaCategoryScoreType = level,
                  ._permitId = permit_id,
                  .title = std::move(heading),
                  .phrase = std::move(phrase),
                  .icon = icon};
    ThresholdAssignment(agenda, nullptr);
    return agenda;
}

// One row of the table: it applies to levels strictly below `below_level`, and the target is drawn
// from `low` to `high`.
struct Band {
    int below_level;
    int low;
    int high;
};

/// The comfort target by driver level.
constexpr std::array<Band, 3> kComfortBands{{{4, 25, 59}, {8, 40, 79}, {INT_MAX, 60, 94}}};

float comfortTarget() {
    const int level = MainController::playerdata.driverLevel;
    // Takes the first band that fits, so the table must stay in ascending order. Level 4 is not
    // below 4 and gets 40 to 79. The `INT_MAX` row catches the higher levels, which keeps the
    // dereference valid.
    const Band& band = *std::ranges::find_if(
        kComfortBands, [level](const Band& entry) { return level < entry.below_level; });
    return static_cast<float>(draw(band.low, band.high));
}

/// The next multiple of a step of 5 or 10 above a draw of 50 to 130 km/h.
float speedTarget() {
    const int speed = draw(50, 130);
    const int step = random::range(0, 2) == 0 ? 10 : 5;
    // With a step of 5, a draw of 87 gives 87 + 5 - 2 = 90. A draw that is already a multiple
    // still moves up: 90 with a step of 10 gives 100. Results therefore run from 55 to 140.
    return static_cast<float>(speed + step - speed % step);
}

/// The share of the scenario's stations, in hundredths, by the grade asked for.
std::pair<int, int> shareOfStations(ScoreLevel level) {
    switch (level) {
        case ScoreLevel::Good: return {25, 49};
        case ScoreLevel::Great: return {40, 79};
        // Covers Perfect, the remaining grade among the templates that use a share.
        default: return {60, 99};
    }
}

}  // namespace

// Kinds that neither branch names, such as the two lights, keep their target of 0.
void ThresholdAssignment(Agenda& agenda, const SimulationData* scenario) {
    float& target = agenda.numbericalTarget;
    if (!scenario) {
        if (agenda.agendaName == AgendaType::PayloadSpeed) target = speedTarget();
        if (agenda.agendaName == AgendaType::Comfort) target = comfortTarget();
    } else {
        const auto stations = static_cast<float>(scenario->stationIDs.size());
        if (agenda.agendaName == AgendaType::Accuracy ||
            agenda.agendaName == AgendaType::Timeliness) {
            const auto [low, high] = shareOfStations(agenda._agendaCategoryScoreType);
            // The share is not rounded: 7 stations at 45 hundredths make 3.15. The floor of 1
            // lifts small results, as 3 stations at 30 would make only 0.9. The cap on stops
            // further down comes later and wins over this floor.
            target = std::max(1.0f, stations * static_cast<float>(draw(low, high)) / 100);
        }
        if (agenda.agendaName == AgendaType::StationStop) target = stations - 1;
        // Only the stops after the first are graded and counted.
        if (countsStops(agenda.agendaName)) target = std::min(target, stations - 1);
    }
    // Set on every call, so the planned target starts out equal to the working one.
    agenda.plannedTarget = target;
}

void AgendaController::Init() {
    using enum AgendaType;
    using enum Repeatable;
    using enum ScoreLevel;
    constexpr JobType kMixed = JobType::Mixed;
    // Replaces the whole list, so pointers taken from the earlier one no longer hold. The order
    // matters too: among equally used kinds that have not been exchanged, the earlier template is
    // picked first.
    agendas = {
        makeTemplate(Accuracy, "Achieve <size=30>#</size> Perfect Accuracy.", 0, 0, kMixed, yes,
                     "STOPPING ACCURACY", Perfect),
        makeTemplate(Accuracy, "Achieve <size=30>#</size> Great Accuracy.", 0, 0, kMixed, yes,
                     "STOPPING ACCURACY", Great),
        makeTemplate(Accuracy, "Achieve <size=30>#</size> Good Accuracy.", 0, 0, kMixed, yes,
                     "STOPPING ACCURACY", Good),
        makeTemplate(Timeliness, "Achieve <size=30>#</size> Perfect Timing.", 0, 1, kMixed, yes,
                     "TIMELINESS", Perfect),
        makeTemplate(Timeliness, "Achieve <size=30>#</size> Great Timing.", 0, 1, kMixed, yes,
                     "TIMELINESS", Great),
        makeTemplate(Timeliness, "Achieve <size=30>#</size> Good Timing.", 0, 1, kMixed, yes,
                     "TIMELINESS", Good),
        makeTemplate(Comfort, "Maintain the Driving Comfort Score above <size=30>#</size>.", 0, 2,
                     kMixed, no, "COMFORT", Null),
        makeTemplate(StationStop, "Stop at <size=30>#</size> stations in this scenario.", 0, 3,
                     kMixed, no, "STATION STOPS", Null),
        makeTemplate(PayloadSpeed, "Always maintain train speed below <size=30>#</size>.", 0, 4,
                     JobType::Goods, no, "MAX SPEED", Null),
        makeTemplate(Cabinlight, "Turn on the Cab light.", kCabLightPermit, 6, kMixed, no,
                     "CABIN LIGHT", Null),
        makeTemplate(Headlight, "Turn on the Headlight.", kHeadlightPermit, 7, kMixed, no,
                     "HEADLIGHT", Null),
    };
}

}  // namespace velmora
