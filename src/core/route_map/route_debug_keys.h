#pragma once

namespace velmora {

class Routeinfo;

/// Logs answers of the route map for whoever authors one: D and Q give map directions, the up and
/// down arrows the trimmed lines from the first station, G and H all its lines.
void answerRouteDebugKeys(const Routeinfo& map);

}  // namespace velmora
