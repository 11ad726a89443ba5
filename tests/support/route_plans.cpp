/*
 * Turns route descriptions, from a file or from text, into track plans, and a plan into scene
 * objects.
 */
#include "support/route_plans.h"

#include <fmt/format.h>

#include "content/routes/plan/network_template.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "support/paths.h"

namespace velmora::test {

TrackPlan shippedPlan(std::string_view key) {
    const auto file = sourceFolder() / "content" / "routes" / fmt::format("{}.json", key);
    return planTrack(readRoute(Description::load(file)));
}

TrackPlan planOf(std::string_view text) {
    return planTrack(readRoute(Description::parse(text, "route.json")));
}

Object& instantiateNetwork(const TrackPlan& plan) {
    TemplateNode top("Essentials");
    writeNetwork(plan, top);
    // The network passes through JSON text and the template parser, so it is instantiated like any
    // other parsed template.
    return instantiate(parseTemplate(top.json().text(), plan.route.key, resources::library()));
}

}  // namespace velmora::test
