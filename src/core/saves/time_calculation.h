#pragma once

#include "platform/base/date_time.h"
#include "platform/base/fields.h"

namespace velmora {

/// Saved time stamps, in local time. Only `storedTime` is in use; files hold the others too.
struct TimeCalculation {
    static constexpr std::string_view kSavedName = "TimeCalculation";

    DateTime storedTime;
    DateTime expiredTime;
    TimeSpan currentTime{};
    DateTime valueTime;
    VELMORA_FIELDS(TimeCalculation, storedTime, expiredTime, currentTime, valueTime);
};

}  // namespace velmora
