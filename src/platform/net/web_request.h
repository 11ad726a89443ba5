#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"

namespace velmora {

/// A GET of an https, http or file link. The frame loop advances it; destroying it cancels it.
/// An HTTP status of 400 or more, an unverified certificate and the `offline` setting are errors,
/// and so are a redirect from https to http, an answer larger than the request allows, one that
/// takes longer than its deadline and one that comes slower than its lowest speed.
class WebRequest {
public:
    struct Limits {
        std::size_t largest_body;
        std::chrono::seconds deadline{15 * 60};
        /// Bytes a second, averaged over `slow_time`.
        long lowest_speed = 1024;
        std::chrono::seconds slow_time{30};
        /// A PEM file of certificates trusted in place of the system's; empty: the system's.
        std::filesystem::path trusted_certificates;
    };

    WebRequest(const std::string& url, Limits limits);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool done() const { return finished; }
    bool failed() const { return !problem.empty(); }
    /// Failed as the answer was larger than the request allows.
    bool tooLarge() const { return over_limit; }
    const std::string& error() const { return problem; }
    /// From 0 to 1; stays 0 until the end when the server gives no length.
    float progress() const;
    /// What has arrived so far.
    const Bytes& body() const { return received; }

    static void pollAll();

private:
    struct Transfer;
    void poll();
    static std::size_t append(char* data, std::size_t, std::size_t count, void* target);

    std::unique_ptr<Transfer> transfer;
    Bytes received;
    std::size_t largest_body;
    std::string problem;
    bool finished = false;
    bool over_limit = false;
};

/// Percent-encodes all but letters, digits and "-._~".
std::string escapeUrl(std::string_view text);
std::string fileUrl(const std::filesystem::path& path);

}  // namespace velmora
