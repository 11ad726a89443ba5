#pragma once

#include "content/frame/job.h"
#include "content/kit/bundle.h"

namespace velmora {

/// Where the drive finds its station passengers: two pools of people, "PeopleSample1" and
/// "PeopleSample2", all standing idle and out of sight.
inline constexpr const char* kPeopleTemplate = "people/people";

/// The template of the passengers, with their meshes and their idling and walking.
Bundle peopleBundle();

std::vector<Job> peopleJobs(const ContentFolders& folders);

}  // namespace velmora
