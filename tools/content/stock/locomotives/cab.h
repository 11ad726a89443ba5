#pragma once

#include "content/stock/locomotives/locomotive.h"
#include "content/stock/locomotives/wipers.h"
#include "content/stock/vehicle_template.h"

namespace velmora {

/// References to the parts of a cab that the game works, and the views from inside it.
struct CabParts {
    std::string instruments;
    std::string light;
    std::string throttle;
    std::string brake;
    Viewpoint driver;
    Viewpoint whole_cab;
    Viewpoint second_seat;
};

/// Builds the cab round the driver's eyes as the object `interior`. It is a room of its own, never
/// seen together with the body, so every locomotive gives a good view of the line.
CabParts makeCab(TemplateNode& interior, const Locomotive& locomotive, Wipers& wipers,
                 ModelShelf& shelf);

}  // namespace velmora
