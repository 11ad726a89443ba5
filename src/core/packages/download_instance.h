#pragma once

#include "platform/net/web_request.h"

namespace velmora {

/// One running download of the package loader. It tells the player when it fails.
class DownloadInstance {
public:
    /// From 0 to 100, of the download that advanced last; the shop's progress bar shows it.
    static inline float percentage = 0;

    /// Gives up once no bytes have come for `stall_limit` scaled seconds, or more than `largest`
    /// bytes have.
    DownloadInstance(const std::string& url, float stall_limit, std::size_t largest);

    /// Call once a frame; false once the download has ended.
    bool advance();
    bool succeeded() const { return request.done() && !request.failed(); }
    const Bytes& bytes() const { return request.body(); }

private:
    WebRequest request;
    float time_limit;
    float last_arrival;
    std::size_t bytes_seen = 0;
};

}  // namespace velmora
