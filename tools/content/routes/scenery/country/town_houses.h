#pragma once

#include <vector>

#include "content/routes/scenery/site.h"

namespace velmora {

/// The few buildings that all towns of a route are made of, each drawn as copies of one model.
struct TownHouses {
    struct House {
        Prop prop;
        /// Along the front, and from front to back.
        Vec2 size;
    };

    explicit TownHouses(Site& site);

    std::vector<House> cottages;
    std::vector<House> terraces;
    std::vector<House> blocks;
    std::vector<House> towers;
};

}  // namespace velmora
