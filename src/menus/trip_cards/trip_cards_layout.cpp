/*
 * Builds the nodes of the summary card, the timetable card and a single stop row, and hands the
 * nodes that change later to whatever fills them. Both card functions add their component to the
 * card node itself and return that node, so the component goes where the card goes. A stop row
 * instead comes back as a plain struct of its nodes, and lines up with the timetable's header
 * through shared column widths.
 */
#include "menus/trip_cards/trip_cards_layout.h"

namespace velmora {

using namespace theme;

namespace {

// The header cells and the stop rows both use these widths and the same side padding of 40, so a
// change to either padding moves the figures away from their captions. The station column has no
// width here because it flexes into what is left.
constexpr float kArrivalColumnWidth = 145;
constexpr float kDepartureColumnWidth = 175;
constexpr float kStopColumnWidth = 165;
/// The picture of a summary card's choice, and its lock: as large as a caption and a name of two
/// lines leave room for.
constexpr float kSummaryIcon = 32;

}  // namespace

Node summaryCard(Node parent, std::string name, std::string caption_key) {
    const Node sheet = card(parent, std::move(name)).asColumn(0).padding(4, 6, 4, 4);
    auto& summary = sheet.add<DriveRoutePairCard>();
    summary.background = sheet;
    // With a 32 high icon the heading is 34 high, whether or not the lock is shown.
    const Node heading = row(sheet, "Heading", 6).height(kSummaryIcon + 2).justify(Align::Centre);
    summary.CountryImage = icon(heading, {}, kSummaryIcon).radius(6);
    label(heading, std::move(caption_key), Role::Caption);
    summary.lockedIcon =
        icon(heading, "lock", kSummaryIcon).color(kYellow).named("Locked").hidden();
    summary.cityName = text(sheet, "Choice", Role::Action).fontSize(26).centreText().flex();
    return sheet;
}

Node timetableCard(Node parent) {
    const Node sheet = card(parent, "Timetable").asColumn(0).padding(0, 0, 0, kGap);
    const Node header = row(sheet, "Header").height(80).padding(40, 0);
    label(header, "STATION", Role::Caption).flex();
    label(header, "ARRIVAL", Role::Caption).width(kArrivalColumnWidth);
    label(header, "DEPARTURE", Role::Caption).width(kDepartureColumnWidth);
    label(header, "STOP", Role::Caption).width(kStopColumnWidth).textAlign(Align::End);
    sheet.add<TimetableView>().stopGridContent = scrolling(column(sheet, "Stops", 0)).flex();
    return sheet;
}

DriverConformationCard buildStopRow(Node list) {
    const Node entry = row(list, "Stop").height(100).padding(40, 0);
    divider(entry).pin(Align::Fill, Align::Start);
    // Braced initialisers are evaluated in the order written, so this also sets the order of the
    // children in the row: marker, station, arrival, departure.
    DriverConformationCard stop{
        .row = entry,
        .marker = icon(entry, {}, 38).color(kNavy),
        .stationName = text(entry, "Station", Role::Strong).fontSize(32).flex(),
        .arrivalTime = text(entry, "Arrival").width(kArrivalColumnWidth),
        .depatureTime = text(entry, "Departure").width(kDepartureColumnWidth)};
    // The text and the switch share this last column, which is as wide as the STOP caption.
    const Node end = group(entry, "End").width(kStopColumnWidth);
    stop.Info = text(end, "Info").textAlign(Align::End);
    stop.selection = toggleSwitch(end, "StopSwitch", true).align(Align::End, Align::Centre);
    return stop;
}

}  // namespace velmora
