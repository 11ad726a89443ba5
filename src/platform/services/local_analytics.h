#pragma once

#include <filesystem>

#include "platform/services/analytics.h"

namespace velmora {

/// Keeps events in the user's data folder, one JSON object a line. Nothing leaves the machine.
class LocalAnalytics : public Analytics {
public:
    /// A file that would grow beyond this loses its older half.
    static constexpr std::size_t kLargestFile = 256 << 10;

    static std::filesystem::path file();
    void send(const AnalyticsEvent& event) override;
};

}  // namespace velmora
