/*
 * Builds the loading panel's widget tree and registers it under the name that the boot
 * instantiates. The component sits on the top object while its container is the backdrop below, so
 * hiding the panel does not deactivate the object that carries the component. The builder also
 * fills in the references through which the component later updates the panel.
 */
#include "core/app/dynamic_load.h"
#include "platform/assets/resources.h"
#include "theme/theme.h"

namespace velmora {
namespace {

using namespace theme;

constexpr Color kNight = Color::hex(0x0A1C33);
constexpr float kColumnWidth = 1200;
constexpr int kStations = 6;
constexpr float kStationSize = 40;

void addEmblem(Node parent) {
    const Node badge = box(parent, "Badge", kYellow, 44).size(184).centred();
    icon(badge, "train", 128).color(kNavy).centred();
    text(parent, "Name", Role::Display, "VELMORA").fontSize(140).color(kWhite).centreText();
}

/// The bar is drawn as a line diagram, with stations along it and a train that runs along it.
Node addLine(Node parent, DynamicLoad& loading) {
    const Node diagram = group(parent, "Line").height(kStationSize).margin(kStationSize, 24);
    const Gauge progress = bar(diagram, "Progress", kYellow);
    progress.track.color(kWhite.withAlpha(0.18f)).align(Align::Fill, Align::Centre);
    for (int i = 0; i < kStations; ++i) {
        const Node station = box(diagram, "Station", kWhite, Image::kRound).size(kStationSize);
        // Spreads the stations from end to end: with six of them, i / 5 gives 0, 0.2 and so on up
        // to 1. The cast keeps the division from truncating to 0.
        station.at({static_cast<float>(i) / (kStations - 1), 0.5f});
        box(station, "Centre", kNavy, Image::kRound).margin(9);
    }
    // Starts hidden at the beginning of the line. `DynamicLoad::keepRunning` shows it and moves
    // its anchor, keeping the height of 0.5 that is set here.
    const Node runner = box(diagram, "Runner", kWhite, 18).size(84, 36).at({0, 0.5f}).hidden();
    icon(runner, "train", 28).color(kNavy).centred();
    loading.runner = runner;
    // The fill, not the track, goes back to the caller, as its `fill_amount` is what shows the
    // progress.
    return progress.fill;
}

void buildLoadingPanel(Object& top) {
    auto& loading = top.add<DynamicLoad>();
    const Node backdrop = panel(top, "LoadingPanel", kNavy).fadeDown(kNight).hidden();
    const Node content = column(backdrop, "Content").width(kColumnWidth).centred();
    addEmblem(content);
    loading.container = backdrop;
    loading.progressBar = addLine(content, loading);
    loading.progressPercent = text(content, "Percent", Role::Heading).color(kYellow).centreText();
    loading.loadingDescription = text(content, "Description")
                                     .fontSize(34)
                                     .color(kQuietOnDark)
                                     .height(100)
                                     .textAlign(Align::Centre, Align::Start);
}

const resources::Layout kLoadingPanel("LoadingPrefab", buildLoadingPanel);

}  // namespace
}  // namespace velmora
