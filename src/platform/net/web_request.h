#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"

namespace velmora {

/// A GET of an https, http or file link. The frame loop advances it; destroying it cancels it.
/// An HTTP status of 400 or more, an unverified certificate and the `offline` setting are errors.
class WebRequest {
public:
    explicit WebRequest(const std::string& url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool done() const { return finished; }
    bool failed() const { return !problem.empty(); }
    const std::string& error() const { return problem; }
    /// From 0 to 1; stays 0 until the end when the server gives no length.
    float progress() const;
    /// What has arrived so far.
    const Bytes& body() const { return received; }

    static void pollAll();

private:
    struct Transfer;
    void poll();

    std::unique_ptr<Transfer> transfer;
    Bytes received;
    std::string problem;
    bool finished = false;
};

/// Percent-encodes all but letters, digits and "-._~".
std::string escapeUrl(std::string_view text);
std::string fileUrl(const std::filesystem::path& path);

}  // namespace velmora
