/*
 * Gathers the jobs of the content build into one list by calling a table of step functions with
 * the same folders and joining what they return.
 */
#include "content/steps.h"

#include <algorithm>
#include <iterator>

#include "content/catalogue/catalogue_jobs.h"
#include "content/people/people_jobs.h"
#include "content/pictures/menu_backdrop.h"
#include "content/pictures/station_pictures.h"
#include "content/pictures/stock_pictures.h"
#include "content/routes/route_jobs.h"
#include "content/sound/sound_jobs.h"
#include "content/stock/stock_jobs.h"

namespace velmora {

namespace {

using Step = std::vector<Job> (*)(const ContentFolders&);

// Jobs are listed in this order; a new step needs the signature of `Step` and an entry here.
const std::vector<Step> kSteps{
    routeJobs, stationPictureJobs, stockPictureJobs, menuBackdropJobs,
    stockJobs, peopleJobs,         catalogueJobs,    soundJobs,
};

}  // namespace

std::vector<Job> contentJobs(const ContentFolders& folders) {
    std::vector<Job> jobs;
    for (const Step step : kSteps) std::ranges::move(step(folders), std::back_inserter(jobs));
    return jobs;
}

}  // namespace velmora
