/*
 * Splits a train's car count over the kinds of car in a coach set, and links a car body to its
 * measures when it wakes.
 */
#include "network/assembly/rolling_stock.h"

#include <algorithm>
#include <numeric>

#include "platform/assets/component_type.h"
#include "platform/scene/object.h"

namespace velmora {

VELMORA_COMPONENT(TrainLength);
VELMORA_COMPONENT(TrainConfigurationData);
VELMORA_COMPONENT(CompartmentData);

// Shares of 1, 70 and 30 for 10 cars leave 9 to share out, which gives 1, 6 and 2. The list must
// not be empty, as `at` would throw.
std::vector<int> TrainConfigurationData::carCounts(int cars) const {
    const int shared = cars - static_cast<int>(std::ranges::count(percentage, 1));
    std::vector<int> counts;
    for (const int share : percentage) {
        counts.push_back(share == 1 ? 1 : std::max(share * shared / 100, 1));
    }
    // Rounding down left one car over in that example, so the largest share goes from 6 to 7. For
    // 1 car the counts start as 1, 1, 1, the largest drops to 0, and the train still has 2.
    const int remainder = cars - std::reduce(counts.begin(), counts.end());
    int& dominant = counts.at(std::ranges::max_element(percentage) - percentage.begin());
    dominant = std::max(dominant + remainder, 0);
    return counts;
}

void CompartmentData::Awake() {
    lengthData = object().component<TrainLength>();
}

}  // namespace velmora
