/*
 * Turns the catalogue into the template objects of its built-in copy. The root's descriptor goes
 * into the bundle first, then one info object for each kind of package, and last the root, which
 * has a descriptor for each info object. An info object has a child for every package of its kind
 * and a holder component with references to them. The one for routes also carries the cities and
 * the links between them.
 */
#include "content/catalogue/info_templates.h"

#include <cmath>

#include "content/kit/bundle.h"
#include "content/kit/template_node.h"
#include "core/catalogue/catalogue_paths.h"

namespace velmora {
namespace {

// The root takes this id, and the info objects take the ones after it, 901 to 905, in the order of
// kInfoKinds.
constexpr int kRootPackage = 900;

/// The components that hold one kind of package.
struct InfoKind {
    AssetBundleType kind;
    // The component on the info object itself; the next field names the list in it that refers to
    // the packages.
    const char* holder;
    const char* list;
    // The component on each package's own object, filled from the package's record.
    const char* record;
};

// The order counts: a kind put in anywhere but at the end shifts the ids of those after it.
constexpr InfoKind kInfoKinds[] = {
    {AssetBundleType::engine, "EngineInfo", "engineClass", "EngineClass"},
    {AssetBundleType::condition, "ConditionInfo", "conditionClass", "ConditionClass"},
    {AssetBundleType::route, "Routeinfo", "routeClass", "RouteClass"},
    {AssetBundleType::payLoad, "PayLoadInfo", "payLoadClass", "PayLoadClass"},
    {AssetBundleType::coach, "CoachInfo", "coachClass", "CoachClass"},
};

std::string lastPartOf(std::string_view path) {
    return std::filesystem::path(path).filename();
}

/// Rounded up to the tenth that the cards show.
float megabytesOf(const std::filesystem::path& file) {
    // A file of 1,234,567 bytes makes about 12.35 tenths, which round up to 13 and give 1.3. A
    // file that is not there gives 0.
    constexpr float kTenthOfAMegabyte = 100'000;
    return exists(file) ? std::ceil(static_cast<float>(file_size(file)) / kTenthOfAMegabyte) / 10
                        : 0;
}

JsonFields descriptorOf(const PackageEntry& package, const ContentFolders& folders) {
    JsonFields fields{{"assetType", package.kind},
                      {"id", package.id},
                      {"PermitId", package.permit_id},
                      {"asset_name", package.template_path},
                      {"ThumbnailImage", package.thumbnail}};
    // The server link decides how a package is found. Without one the template path serves as the
    // local link too; with one the package starts as not downloaded and carries its link and size.
    if (package.server_link.empty()) {
        fields.emplace_back("local_link", package.template_path);
    } else {
        fields.insert(
            fields.end(),
            {{"downloadState", DownloadState::not_downloaded},
             {"server_link", package.server_link},
             {"file_size", megabytesOf(folders.mirror() / pathOnMirror(package.server_link))}});
    }
    return fields;
}

/// A part of the catalogue is looked for in the cache before its built-in copy is taken.
JsonFields partDescriptor(int id, std::string_view resource_path) {
    return {{"id", id}, {"local_link", "infos/"}, {"asset_name", lastPartOf(resource_path)}};
}

// Works in two passes, since a link may lead to a city further on in the list: all the objects are
// made first, and their components after that. The references keep the order of the map's nodes,
// so the node number in a link serves as an index into them.
JsonList addCities(const Catalogue& catalogue, TemplateNode& parent) {
    std::vector<TemplateNode*> objects;
    JsonList references;
    for (const MapNode& node : catalogue.map.nodes) {
        // The pointer is used again in the second pass, so a child must stay where it is while
        // others are added after it.
        objects.push_back(&parent.addChild(node.name));
        references.push_back(objects.back()->reference());
    }
    const auto connections = [&](const std::vector<MapLink>& links) {
        JsonList list;
        for (const auto& [to, minutes, distance] : links) {
            list.push_back(JsonFields{
                {"Cities", references.at(to)}, {"timer", minutes}, {"distance", distance}});
        }
        return list;
    };
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const MapNode& node = catalogue.map.nodes[i];
        JsonFields fields{{"stationid", node.station_id},
                          {"route_id", node.route_ids},
                          {"previous_cities", connections(node.previous)},
                          {"next_cities", connections(node.next)}};
        // The catalogue demands a permit for every station but not for a junction. A node without
        // one goes without these two fields and keeps its number, routes and links.
        const auto permit = std::ranges::find(catalogue.permits, locationPermitId(node.station_id),
                                              &PermitEntry::id);
        if (permit != catalogue.permits.end()) {
            fields.insert(fields.end(),
                          {{"permitId", permit->id}, {"cityThumbImage", permit->icon}});
        }
        objects[i]->add("CityClass", fields);
    }
    return references;
}

TemplateNode infoObject(const InfoKind& info, const Catalogue& catalogue,
                        const ContentFolders& folders) {
    TemplateNode top(lastPartOf(catalogue_paths::info(info.kind)));
    JsonList records;
    for (const PackageEntry& package : catalogue.packages) {
        if (package.kind != info.kind) continue;
        TemplateNode& item = top.addChild(package.name);
        item.add("AssetBundleClass", descriptorOf(package, folders))
            .add(info.record, package.record);
        records.push_back(item.reference());
    }
    JsonFields holder{{info.list, records}};
    if (info.kind == AssetBundleType::route) {
        holder.emplace_back("cities", addCities(catalogue, top.addChild("cities")));
    }
    top.add(info.holder, holder);
    return top;
}

}  // namespace

void addInfoTemplates(const Catalogue& catalogue, const ContentFolders& folders, Bundle& bundle) {
    using namespace catalogue_paths;
    TemplateNode descriptor(lastPartOf(kRootDescriptor));
    descriptor.add("AssetBundleClass", partDescriptor(kRootPackage, kRoot));
    bundle.addTemplate(std::string(kRootDescriptor), descriptor);

    TemplateNode root(lastPartOf(kRoot));
    int id = kRootPackage;
    for (const InfoKind& kind : kInfoKinds) {
        const std::string path = info(kind.kind);
        // The id is raised before use, because the root's descriptor already has the first one.
        root.addChild(lastPartOf(path)).add("AssetBundleClass", partDescriptor(++id, path));
        bundle.addTemplate(path, infoObject(kind, catalogue, folders));
    }
    // Added after the loop, which is where the root gets its children.
    bundle.addTemplate(std::string(kRoot), root);
}

}  // namespace velmora
