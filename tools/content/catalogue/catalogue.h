#pragma once

#include "content/frame/description.h"
#include "content/frame/job.h"
#include "content/kit/json_value.h"
#include "content/routes/plan/route_map.h"
#include "core/packages/package_types.h"
#include "progression/permits/permit_types.h"

namespace velmora {

/// One package of the catalogue.
struct PackageEntry {
    AssetBundleType kind;
    int id = 0;
    std::string name;
    int permit_id = 0;
    /// Empty for a condition, which is only its record.
    std::string template_path;
    /// Empty for a package that is built in.
    std::string server_link;
    /// An icon's name or a picture's resource path.
    std::string thumbnail;
    /// Of the record component of its kind.
    JsonFields record;
};

/// One permit.
struct PermitEntry {
    /// Has its "level" (0: owned from the start) and "gems" (left out: free at that level).
    Description terms;
    PermitCategory category;
    int id = 0;
    std::string name;
    /// An icon's name or a picture's resource path.
    std::string icon;
    /// The names of the permits that it waits for.
    std::vector<std::string> needs;
    std::vector<int> packages;
    /// Of the component of its category.
    JsonFields details;

    int level() const { return terms.get<int>("level"); }
    int gems() const { return terms.get("gems", 0); }
};

/// All that the game offers, gathered from the descriptions of routes, stock and permits.
struct Catalogue {
    RouteMap map;
    std::vector<PackageEntry> packages;
    std::vector<PermitEntry> permits;

    /// Takes the card pictures that are in the output folder, and icons in place of the others.
    static Catalogue read(const ContentFolders& folders);
};

int locationPermitId(int station_id);

}  // namespace velmora
