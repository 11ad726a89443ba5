/*
 * Converts a moment of the system clock to local wall clock ticks since the start of year 1.
 */
#include "platform/base/date_time.h"

#include <ctime>

namespace velmora {

DateTime DateTime::local(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    constexpr days kYearOneToUnixEpoch = sys_days{} - sys_days{year{1} / January / 1};

    const std::time_t time = system_clock::to_time_t(moment);
    std::tm zoned{};
    localtime_r(&time, &zoned);
    // tm_gmtoff is the offset in force at that moment, daylight saving included.
    return {duration_cast<TimeSpan>(moment.time_since_epoch()) + seconds(zoned.tm_gmtoff) +
                kYearOneToUnixEpoch,
            Kind::Local};
}

}  // namespace velmora
