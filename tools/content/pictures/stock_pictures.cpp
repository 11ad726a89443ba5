/*
 * Takes one card picture for each item of stock, within a single job. Each item gets a fresh
 * studio and a fresh showcase that holds the models it needs; an engine is shown alone, a payload
 * on a fitting goods wagon, and other kinds as two coupled cars. The showcase is framed once
 * everything stands in place, and the picture goes to the job's output under the item's own path.
 */
#include "content/pictures/stock_pictures.h"

#include <algorithm>

#include "content/catalogue/stock_description.h"
#include "content/kit/studio.h"
#include "content/pictures/showcase.h"
#include "content/stock/stock_jobs.h"
#include "platform/assets/content_error.h"
#include "platform/assets/template.h"
#include "platform/scene/object.h"

namespace velmora {

namespace {

constexpr glm::ivec2 kCardSize{512, 288};
/// A single wagon is short and low: seen closer and from higher up, its load shows.
constexpr Showcase::Framing kPayloadFraming{.closeness = 1.2f, .elevation = 9};

/// The goods wagon, by its build, on which a payload is shown.
constexpr std::pair<std::string_view, std::string_view> kWagonOfPayload[] = {
    {"Coal", "open"},       {"IronOre", "hopper"},         {"Ballast", "hopper"},
    {"WoodenLog", "stake"}, {"GasPipe", "stake"},          {"MetalBeams", "flat"},
    {"Cars", "flat"},       {"ShippingContainer", "flat"},
};

// Turns the payload's type into a wagon build and takes the first item in `stock` with that build:
// "IronOre" gives "hopper", so the first hopper wagon carries it. The result refers into `stock`,
// which must outlive it unchanged.
const StockDescription& wagonFor(const StockDescription& payload,
                                 const std::vector<StockDescription>& stock) {
    const Description type = payload.source["type"];
    const std::string_view build = type.choice(kWagonOfPayload);
    const auto wagon = std::ranges::find_if(stock, [&](const StockDescription& item) {
        // The `has` test comes first, so that items without a wagon entry are passed over before
        // their build is read.
        return item.source.has("wagon") && item.source["wagon"].get<std::string>("build") == build;
    });
    if (wagon == stock.end()) type.fail("is shown on a wagon that no goods set has");
    return *wagon;
}

// Joins the files of several items into one bundle, because a showcase takes a single one and a
// payload must be loaded beside its wagon.
Bundle modelsOf(const std::vector<const StockDescription*>& items, const ContentFolders& folders) {
    Bundle models;
    for (const StockDescription* item : items) {
        const Bundle own = stockBundle(*item, folders);
        for (const auto& [path, bytes] : own.files()) models.addFile(path, bytes);
    }
    return models;
}

/// The first two cars of a set, or its only one twice.
void showCoaches(Showcase& set, const StockDescription& coaches) {
    const Ref<Object> cars = set.model(coaches.templatePath()).findChild("Coach");
    if (!cars || cars->childCount() == 0) throw ContentError(coaches.key + " has no cars");
    set.show(cars->child(0));
    // Index 1 when there are two cars or more, and 0 when there is one. An empty set would give
    // -1, which the check above rules out.
    set.show(cars->child(std::min(1, cars->childCount() - 1)));
}

void showLocomotive(Showcase& set, const StockDescription& locomotive) {
    const Ref<Object> model = set.model(locomotive.templatePath()).findChild("EngineModel");
    if (!model) throw ContentError(locomotive.key + " has no EngineModel");
    set.show(*model);
}

void showPayload(Showcase& set, const StockDescription& payload, const StockDescription& wagon) {
    Object& car = set.show(set.model(wagon.templatePath()).findChild("Coach")->child(0));
    const Ref<Object> load_point = car.findChild("LoadPoint");
    if (!load_point) throw ContentError(wagon.key + " has no LoadPoint");
    // Hung on the copy that stands in the scene, not on the wagon's template. As part of the car's
    // tree, the load counts in the box that `frame` measures later.
    instantiate(set.model(payload.templatePath()), load_point);
}

void photographStock(const ContentFolders& folders, JobOutput& output) {
    const std::vector<StockDescription> stock = readStock(folders.content());
    for (const StockDescription& item : stock) {
        const bool is_payload = item.kind == AssetBundleType::payLoad;
        // `wagonFor` fails when no wagon fits, so it is called for payloads alone. The pointer
        // leads into `stock`, which stays unchanged throughout the loop.
        const StockDescription* wagon = is_payload ? &wagonFor(item, stock) : nullptr;
        // Declared before the showcase, which lives inside it, and therefore destroyed after it.
        // Making both anew for each item keeps the previous one out of the picture.
        Studio studio(kCardSize);
        Showcase set(
            modelsOf(is_payload ? std::vector{&item, wagon} : std::vector{&item}, folders));
        if (is_payload) {
            showPayload(set, item, *wagon);
        } else if (item.kind == AssetBundleType::engine) {
            showLocomotive(set, item);
        } else {
            showCoaches(set, item);
        }
        set.frame(is_payload ? kPayloadFraming : Showcase::Framing{});
        output.addData("resources/" + item.picturePath(), studio.photograph().encodePng());
    }
}

}  // namespace

std::vector<Job> stockPictureJobs(const ContentFolders& folders) {
    // The measures header is an input because the showcase spaces its rails by the gauge defined
    // there. `bind_front` stores a copy of `folders`, so the job does not depend on the caller's
    // object.
    return {{.name = "pictures/stock",
             .inputs = {"content/stock", "tools/content/stock", "tools/content/pictures",
                        "tools/content/routes/plan/track_measures.h"},
             // The templates that it photographs refer to the built-in sounds.
             .after = {"sounds/"},
             .run = std::bind_front(photographStock, folders)}};
}

}  // namespace velmora
