#pragma once

#include <chrono>
#include <cstdint>

namespace velmora {

/// A length of time in ticks of 100 ns, the unit of the save files.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A reading of the calendar and the wall clock, as the save files hold it. A new one is the
/// earliest date, midnight on 1 January of the year 1.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    TimeSpan since_year_one{};
    Kind kind = Kind::Unspecified;

    static DateTime local(std::chrono::local_time<std::chrono::microseconds> time) {
        using namespace std::chrono;
        return {time - local_days{year{1} / January / 1}, Kind::Local};
    }

    TimeSpan operator-(const DateTime& earlier) const {
        return since_year_one - earlier.since_year_one;
    }
    bool operator==(const DateTime&) const = default;
};

}  // namespace velmora
