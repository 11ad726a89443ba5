/*
 * Downloads through libcurl's multi interface, driven by the frame loop. The constructor sets up
 * one transfer and joins the `Roster`; `pollAll` then moves each unfinished request on, during
 * which libcurl hands the arriving bytes to `append`. `poll` turns the outcome into `problem` and
 * `finished`, after which the request is not polled again.
 */
#include "platform/net/web_request.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/scene/roster.h"
#include "platform/storage/settings.h"

namespace velmora {
namespace {

constexpr long kMostRedirects = 8;
constexpr long kBufferSize = 512L << 10;

}  // namespace

// libcurl wants the easy handle taken out of the multi handle before either is cleaned up. The
// destructor's body runs before the members go, and `easy` goes first as it is declared last.
struct WebRequest::Transfer {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(),
                                                                curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};

    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }
};

// Called by libcurl from within `poll`. The unnamed parameter is the item size, which is always 1,
// so `count` is in bytes. Returning less than `count` makes libcurl abort the transfer.
std::size_t WebRequest::append(char* data, std::size_t, std::size_t count, void* target) {
    WebRequest& request = *static_cast<WebRequest*>(target);
    // Subtracting cannot wrap, as `received` never outgrows `largest_body`. With a limit of 100
    // and 90 received, a piece of 10 fits and one of 11 ends the transfer.
    if (count > request.largest_body - request.received.size()) {
        request.over_limit = true;
        return 0;
    }
    request.received.insert(request.received.end(), data, data + count);
    return count;
}

WebRequest::WebRequest(const std::string& url, Limits limits) : largest_body(limits.largest_body) {
    // Ends the request without a transfer, so `transfer` stays null and `progress` has to check
    // for it.
    if (settings().offline) {
        problem = "the device is offline";
        finished = true;
        return;
    }
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    transfer = std::make_unique<Transfer>();
    CURL* easy = transfer->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https,http,file");
    // What came over https never continues in the clear.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     url.starts_with("http://") ? "https,http" : "https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(limits.deadline.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.lowest_speed);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.slow_time.count()));
    // Refuses an answer by its announced length; `append` counts what really arrives, for when
    // none is announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.largest_body));
    if (!limits.trusted_certificates.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, limits.trusted_certificates.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // Without this, the page sent along with a 404 would pass for a successful body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferSize);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
    // libcurl keeps this address for as long as the transfer lives, so the request must not move
    // in memory.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(transfer->multi.get(), easy);
    Roster<WebRequest>::join(*this);
}

WebRequest::~WebRequest() {
    Roster<WebRequest>::leave(*this);
}

float WebRequest::progress() const {
    if (finished && !failed()) return 1;
    curl_off_t expected = 0;
    if (transfer) {
        curl_easy_getinfo(transfer->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    }
    if (expected <= 0) return 0;
    return std::min(static_cast<float>(received.size()) / static_cast<float>(expected), 1.0f);
}

void WebRequest::poll() {
    int count = 0;
    const CURLMcode status = curl_multi_perform(transfer->multi.get(), &count);
    if (status != CURLM_OK) {
        problem = curl_multi_strerror(status);
        finished = true;
    } else if (const CURLMsg* outcome = curl_multi_info_read(transfer->multi.get(), &count)) {
        if (outcome->data.result == CURLE_FILESIZE_EXCEEDED) over_limit = true;
        // Checked first, since a stop by `append` arrives here as a mere write error, which would
        // hide the reason.
        if (over_limit) {
            problem = fmt::format("the answer is larger than the {} bytes it may be", largest_body);
        } else if (outcome->data.result != CURLE_OK) {
            problem = curl_easy_strerror(outcome->data.result);
        }
        finished = true;
    }
}

void WebRequest::pollAll() {
    for (WebRequest* request : Roster<WebRequest>::all()) {
        if (!request->finished) request->poll();
    }
}

std::string escapeUrl(std::string_view text) {
    // A length of 0 would make libcurl look for a terminating null, which a view need not have.
    if (text.empty()) return "";
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string fileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const auto& part : std::filesystem::absolute(path).relative_path()) {
        url += "/" + escapeUrl(part.string());
    }
    return url;
}

}  // namespace velmora
