/*
 * Turns each description of rolling stock into a job that builds its bundle and hands it to the
 * output, as built-in content or as a package under its server link. The kind of the item picks
 * the builder that fills the template.
 */
#include "content/stock/stock_jobs.h"

#include "content/stock/coaches/coach_template.h"
#include "content/stock/goods/payloads.h"
#include "content/stock/goods/wagons.h"
#include "content/stock/locomotives/locomotive_template.h"

namespace velmora {
namespace {

void writeStock(const StockDescription& item, const ContentFolders& folders, JobOutput& output) {
    const Bundle bundle = stockBundle(item, folders);
    item.built_in ? output.addBuiltIn(bundle) : output.addPackage(item.serverLink(), bundle);
}

}  // namespace

Bundle stockBundle(const StockDescription& item, const ContentFolders& folders) {
    Bundle bundle;
    ModelShelf shelf(bundle, "stock/" + item.key + "/");
    TemplateNode top(item.key);
    if (item.kind == AssetBundleType::engine) {
        addLocomotive(top, Locomotive::read(item.source, folders.content() / "stock"), shelf);
    } else if (item.kind == AssetBundleType::payLoad) {
        addPayload(top, item.source, shelf);
    } else if (item.source.has("wagon")) {
        // An item that is neither engine nor payload is a wagon set if its source has this key,
        // else a coach set. Both hang under a child of the same name.
        addWagonSet(top.addChild("Coach"), item.source, shelf);
    } else {
        addCoachSet(top.addChild("Coach"), item.source, shelf);
    }
    // Added last, when the builder has filled the tree.
    bundle.addTemplate(item.templatePath(), top);
    return bundle;
}

std::vector<Job> stockJobs(const ContentFolders& folders) {
    std::vector<Job> jobs;
    for (const StockDescription& item : readStock(folders.content())) {
        // The item and the folders are bound by value, so the job can run after this loop and its
        // list are gone.
        jobs.push_back({.name = "stock/" + item.key,
                        .inputs = {"content/stock", "tools/content/stock"},
                        .run = std::bind_front(writeStock, item, folders)});
    }
    return jobs;
}

}  // namespace velmora
