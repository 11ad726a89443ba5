#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

/// A named event with its parameters, each of which may be a bare key.
struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::optional<std::string>> parameters;
};

/// The analytics service. Sending never fails the caller.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void send(const AnalyticsEvent& event) = 0;
};

/// The provider of this run: `LocalAnalytics` until another is put in its place.
std::unique_ptr<Analytics>& analytics();

}  // namespace velmora
