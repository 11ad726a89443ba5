/*
 * Turns a track plan into the bundle of one route. The scenery is built on a `Site` and written
 * out in blocks, one per station, while the network, lamps, sounds, sky and zones go into a shared
 * template of essentials. A top template then refers to both.
 */
#include "content/routes/route_bundle.h"

#include "content/routes/plan/network_template.h"
#include "content/routes/platform_places.h"
#include "content/routes/scenery/country/country.h"
#include "content/routes/scenery/country/land_use.h"
#include "content/routes/scenery/horizon.h"
#include "content/routes/scenery/layer_styles.h"
#include "content/routes/scenery/railway/lineside.h"
#include "content/routes/scenery/railway/railway.h"
#include "content/routes/zones.h"
#include "content/sound/route_sound.h"

namespace velmora {

namespace {

// Signal nodes are matched to the plan by index, so `network.signals` must keep the order of
// `plan.signals`. The lamps share one lens mesh, and each refers back to its own signal item.
void addSignalLamps(const TrackPlan& plan, const NetworkNodes& network, Bundle& bundle) {
    const std::string lens = bundle.addMesh(plan.route.folder() + "signal_lamp", signalLampMesh());
    const JsonFields unlit{{"color", Color::hex(0x401010)}};
    for (std::size_t i = 0; i < plan.signals.size(); ++i) {
        TemplateNode& item = *network.signals[i];
        item.addChild("Lamp")
            .place(signalLampPlace(plan, plan.signals[i]))
            .add("ChangingSignal", {{"signalitem", item.reference()}})
            .addChild("SignalRed")
            .add("MeshRenderer", {{"mesh", lens}, {"material", unlit}});
    }
}

// The network has to be written first, because lamps and platform places are attached to the nodes
// that it returns.
std::string writeEssentials(const TrackPlan& plan, Bundle& bundle) {
    TemplateNode essentials("Essentials");
    const NetworkNodes network = writeNetwork(plan, essentials);
    addSignalLamps(plan, network, bundle);
    std::ranges::for_each(network.platforms, addPlatformPlaces);
    addRouteSound(plan, essentials, bundle);
    const Horizon horizon = horizonOf(plan);
    essentials.addChild("Sky").add(
        "Sky", {{"hill_height", horizon.hill_height}, {"open_sea", horizon.open_sea}});
    addZones(plan, essentials);
    return bundle.addTemplate(plan.route.folder() + "essentials", essentials);
}

}  // namespace

void dressRoute(Site& site) {
    addTrack(site);
    addCatenary(site);
    addLineside(site);
    addStructures(site);
    addStations(site);

    // Land use is worked out only once the railway and its stations are on the site, and before
    // anything in the country is placed.
    const LandUse use(site);
    addLandmarks(site);
    addCountryRoads(site);
    addTowns(site, use);
    addFarmland(site, use);
    addVegetation(site, use);
    addGround(site, use);
}

Bundle bundleRoute(const TrackPlan& plan) {
    Site site(plan);
    dressRoute(site);

    Bundle bundle;
    bundle.addPicture(plan.route.folder() + kSleeperTexture, sleeperPicture());
    // The lettering sheet and the scenery are read from the site, so `dressRoute` must have run
    // before this.
    bundle.addPicture(plan.route.folder() + kLetteringTexture, site.lettering.sheet());
    const auto blocks = site.scenery.write(bundle);

    TemplateNode top(plan.route.key);
    JsonList details;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // Block `i` belongs to station `i`, so there must not be more blocks than stations.
        const StationDescription& station = plan.stations[i].description;
        TemplateNode& block = top.addChild(station.name);
        block.add("AssetDetail", {{"assets", JsonList{JsonFields{{"details", blocks[i]}}}}});
        details.emplace_back(
            JsonFields{{"stationAssetss", block.reference()}, {"stationId", station.id}});
    }
    top.add("StationAssets",
            {{"common", writeEssentials(plan, bundle)}, {"_stationDetails", details}});
    bundle.addTemplate(plan.route.templatePath(), top);
    return bundle;
}

}  // namespace velmora
