#pragma once

#include <filesystem>

#include "content/frame/job.h"

namespace velmora {

/// Photographs every route that has been built, for a person to judge: its open line, stations,
/// bridges, tunnels and junction, by day and by night, at the lowest and the highest quality.
/// Names each picture after its route, view, hour and quality. Returns how many it took.
int photographRouteViews(const ContentFolders& folders, const std::filesystem::path& folder);

}  // namespace velmora
