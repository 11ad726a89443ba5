/*
 * Builds the objects of the career screen and gives the controllers references to the parts they
 * work on. buildCareerScreen makes the shell with its generators, the side tiles and a body that
 * holds the three pages, all hidden until the shell shows one. The tables at the top name the
 * tiles and cards in the order of the indexes the controllers use. For the network, planDiagram
 * decides the places, and the lines and dots made from them are kept in the NetworkDiagram, which
 * restyles them for each trip.
 */
#include "menus/career/career_screen_layout.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/route_map/city_class.h"
#include "menus/career/career_confirmation_screen_controller.h"
#include "menus/career/career_map_screen_controller.h"
#include "menus/career/network_diagram.h"
#include "menus/frame/frame_layout.h"
#include "menus/free_drive/confirmation/confirmation_step_layout.h"
#include "menus/profile/career_profile_layout.h"
#include "menus/trip_cards/trip_cards_layout.h"
#include "platform/ui/line.h"
#include "progression/agendas/agenda_controller.h"
#include "progression/career/career_generation.h"
#include "progression/career/career_level_generation.h"

namespace velmora {

using namespace theme;

namespace {

// The name of the object, the key of its caption and its symbol. Only the tabs read the symbol;
// the summary cards are made from the first two.
struct Look {
    const char* name;
    const char* key;
    const char* icon;
};

// The order is the index that ButtonClicked receives: 0 and 1 are cast to the map and profile
// pages, and 2 opens the permit shop.
constexpr std::array<Look, 3> kTabs{{{"MapTab", "MAP", "map"},
                                     {"DriverTab", "DRIVER", "badge"},
                                     {"PermitsTab", "PERMITS", "verified"}}};

/// By `ScenarioDetail`.
constexpr std::array<Look, kScenarioDetails> kDetails{{{"TrainDetail", "Loco", ""},
                                                       {"OriginDetail", "FROM", ""},
                                                       {"DestinationDetail", "TO", ""},
                                                       {"StopsDetail", "STOPS", ""},
                                                       {"WeatherDetail", "WEATHER", ""},
                                                       {"TimeDetail", "TIME", ""}}};

/// By `selectionCardTypes`.
constexpr std::array<Look, kSelectionCards> kSummary{{{"EngineSummary", "Loco", ""},
                                                      {"CoachSummary", "COACH", ""},
                                                      {"PayloadSummary", "PAYLOAD", ""},
                                                      {"OriginSummary", "FROM", ""},
                                                      {"DestinationSummary", "TO", ""},
                                                      {"WeatherSummary", "WEATHER", ""},
                                                      {"TimeSummary", "TIME", ""}}};

constexpr float kTabHeight = 200;
constexpr float kListWidth = 600;
/// A station's pin: its dot in the middle, its name above or below.
constexpr Vec2 kPinSize{200, 124};
constexpr float kDotSize = 26;
constexpr float kJunctionSize = 14;
// Leaves (48 - 26) / 2 = 11 units of ring around the dot. In a pin 124 high the ring spans 38 to
// 86, so a name tag 34 high at either edge clears it by 4.
constexpr float kRingSize = 48;

// A junction gets a small unnamed dot and no entry in mapPositions, so arrangeMapDots and marks
// pass it by. A station gets a pin whose ring and name tag start hidden, which is what marks reads
// as not marked.
void addStation(Node area, NetworkDiagram& diagram, const CityClass& city, Vec2 place,
                bool name_above) {
    if (city.isJunction()) {
        box(area, "Junction", kGrey, Image::kRound).size(kJunctionSize).at(place);
        return;
    }
    const Node pin = group(area, city.name()).size(kPinSize.x, kPinSize.y).at(place);
    CareerMapDot dot{.stationId = city.stationid};
    // Added before the dot, so that the larger ring lies behind it.
    dot.ring = box(pin, "Ring", kYellow, Image::kRound).size(kRingSize).centred().hidden();
    dot.dot = box(pin, "Dot", kGrey, Image::kRound).size(kDotSize).centred();
    // On a white ground, so that a leg that passes behind it does not cross out the name.
    const Node tag = box(pin, "Tag", kWhite.withAlpha(0.9f), 8)
                         .height(34)
                         .padding(6, 0)
                         .pin(Align::Centre, name_above ? Align::Start : Align::End)
                         .hidden();
    dot.NameTag = tag;
    dot.name = text(tag, "Name", Role::Strong, city.name()).fontSize(24).centreText();
    // The list takes a copy, so the references have to be filled in before this.
    diagram.mapPositions.push_back(dot);
}

// Draws the route map's cities where planDiagram puts them, and records each part in the diagram,
// which finds them again by station or by the two ends of a leg.
void addDiagram(Node sheet, CareerMapScreenController& map) {
    const Node area = group(sheet, "Diagram").margin(kGap);
    auto& diagram = area.add<NetworkDiagram>();
    map.diagram = diagram;
    const std::vector<Ref<CityClass>>& cities = MainController::allAssetManager->routeMap().cities;
    const DiagramPlan plan = planDiagram(cities);
    // The legs are added before the stations, so that the dots and name tags lie over the ends of
    // the lines. Both ends of a leg have a place, because the plan places each city it visits.
    for (const auto& [from, to] : plan.legs) {
        const Node leg =
            line(area, "Leg", {plan.places.at(from.get()), plan.places.at(to.get())}, kMist, 8);
        diagram.lines.push_back({from, to, leg.get<Line>()});
    }
    for (const Ref<CityClass>& city : cities) {
        const auto place = plan.places.find(city.get());
        if (place == plan.places.end()) continue;
        // Neighbours put their names on opposite sides, so that they never meet.
        addStation(area, diagram, *city, place->second, plan.columns.at(city.get()) % 2 == 0);
    }
}

// Stacks the detail cards over a row in which the scenario list has a fixed width and the network
// takes what is left. The list stays empty here; its cards come from buildScenarioCard.
ScreenType& buildMapPage(Node page) {
    auto& map = page.asColumn(kMargin).add<CareerMapScreenController>();
    const Node top = topRow(page, "Details");
    for (std::size_t detail = 0; detail < kDetails.size(); ++detail) {
        map.details[detail] = summaryCard(top, kDetails[detail].name, kDetails[detail].key).flex();
    }
    const Node main = row(page, "Main", kMargin).flex();
    const Node list = card(main, "Scenarios").width(kListWidth).asColumn(0).padding(0, 0, 0, kGap);
    label(list, "SCENARIOS", Role::Caption).height(70).margin(kMargin, 0);
    map.scenarioParent = scrollingCards(column(list, "ScenarioList", kGap)).flex().margin(kGap, 0);
    // Shares the column with the card list and starts hidden, so the controller has to show it
    // when there are no cards.
    map.emptyNote =
        label(list, "ZRL_NoScenario", Role::Note).centreText().flex().margin(kMargin, 0).hidden();
    addDiagram(card(main, "Network").flex(), map);
    return map;
}

// Puts the summary cards over the timetable, with the objectives and the begin button in a side
// column of fixed width. Each card is stored under its index in kSummary, so that table has to
// keep the order of selectionCardTypes.
ScreenType& buildConfirmationPage(Node page) {
    auto& confirmation = page.asColumn(kMargin).add<CareerConfirmationScreenController>();
    const Node top = topRow(page, "Summary");
    for (std::size_t index = 0; index < kSummary.size(); ++index) {
        confirmation.SelectionDetailsCards[index] =
            summaryCard(top, kSummary[index].name, kSummary[index].key).flex();
    }
    const Node main = row(page, "Main", kMargin).flex();
    confirmation.timetable = timetableCard(main).flex();
    const Node side = column(main, "Side", kMargin).width(610);
    const Node objectives = card(side, "Objectives").flex().asColumn(10).padding(kGap);
    label(objectives, "OBJECTIVES", Role::Caption).height(54).margin(kGap, 0);
    confirmation.ObjectiveLayout = scrolling(column(objectives, "ObjectiveList", 10)).flex();
    // Navy, so that it stands out from the career's yellow.
    const Node begin = beginButton(side).color(kNavy);
    // Both references are taken from the one begin button; the page has no separate part for the
    // status.
    confirmation.play = begin;
    confirmation.status = begin;
    return confirmation;
}

}  // namespace

// Returns the buttons in the order of kTabs but attaches no click handlers. That is left to the
// owner: for the career screen, Awake binds each button to its index.
std::vector<Ref<Button>> addCareerTabs(Node tabs) {
    std::vector<Ref<Button>> buttons;
    for (const auto& [tab, key, symbol] : kTabs)
        buttons.push_back(tileButton(tabs, tab, key, symbol, 56).height(kTabHeight));
    return buttons;
}

// Makes an empty card: the caller still has to set the picture, the texts, the scenario data and
// the click handler. The whole card is the button, and the words take the width left between the
// thumbnail and the number.
CareerButton& buildScenarioCard(Object& list) {
    const Node sheet = cardButton(list, "Scenario").height(150).asRow(kGap).padding(16, 12);
    auto& scenario = sheet.add<CareerButton>();
    scenario.simulationB = sheet;
    const Node frame = box(sheet, "Thumbnail", kMist, kRadius * 0.6f).size(170, 120);
    scenario.trainIcon = picture(frame, "Picture").color(kQuietInk);
    const Node words = column(sheet, "Words", 4).flex().justify(Align::Centre);
    scenario.station = text(words, "Stations", Role::Strong).fontSize(28);
    scenario.distance = text(words, "Distance", Role::Note);
    const Node number = column(sheet, "Number", 0).width(84).justify(Align::Centre);
    label(number, "No.", Role::Caption).centreText();
    scenario.levelNumber = text(number, "Level", Role::Heading).centreText();
    return scenario;
}

ScreenType& buildCareerScreen(Object& menu) {
    const Node screen = menuScreen(menu, "CareerScreen");
    auto& shell = screen.add<CareerScreenController>();
    shell.agendaController = screen.add<AgendaController>();
    shell.careerLevelGeneration = screen.add<CareerLevelGeneration>();
    shell.careerGeneration = screen.add<CareerGeneration>();
    const Node page = menuPage(screen, kYellow).asRow(kMargin);
    shell.careerCategoryButtons = addCareerTabs(column(page, "Tabs").width(kSideTabsWidth));
    // Clipped, so that a page sliding in from the side is not drawn over the tabs.
    const Node body = group(page, "Body").flex().clipped();
    using enum CareerSubScreenNames;
    // Finds the slot by the enum's value, so that the order of the assignments below does not
    // matter.
    const auto at = [&](CareerSubScreenNames name) -> Ref<ScreenType>& {
        return shell.SubMenuScreens.at(static_cast<std::size_t>(name));
    };
    at(map) = buildMapPage(group(body, "MapPage").hidden());
    at(profile) = buildProfilePage(group(body, "ProfilePage").hidden());
    at(conformation) = buildConfirmationPage(group(body, "ConfirmationPage").hidden());
    return shell;
}

}  // namespace velmora
