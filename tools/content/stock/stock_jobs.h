#pragma once

#include "content/catalogue/stock_description.h"
#include "content/frame/job.h"
#include "content/kit/bundle.h"

namespace velmora {

/// The template of a locomotive, a coach set or a payload, with all that it names.
Bundle stockBundle(const StockDescription& item, const ContentFolders& folders);

/// A job for each item of rolling stock.
std::vector<Job> stockJobs(const ContentFolders& folders);

}  // namespace velmora
