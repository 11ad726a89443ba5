#pragma once

#include <vector>

#include "content/frame/job.h"

namespace velmora {

/// The shared sounds among the built-in resources: rolling, brakes, points, zones, car, weather
/// and interface sounds, each station's announcement, and the template "CompartmentSoundManager".
std::vector<Job> soundJobs(const ContentFolders& folders);

/// The file of a station's announcement among the built-in resources.
std::string announcementFile(int station_id);

}  // namespace velmora
