#include "platform/net/web_request.h"

#include <curl/curl.h>

#include "platform/scene/roster.h"
#include "platform/storage/settings.h"

namespace velmora {
namespace {

constexpr std::size_t kLargestBody = std::size_t{256} << 20;
constexpr long kMostRedirects = 8;
constexpr long kBufferSize = 512L << 10;

std::size_t append(char* data, std::size_t, std::size_t count, void* target) {
    Bytes& body = *static_cast<Bytes*>(target);
    if (body.size() + count > kLargestBody) return 0;
    body.insert(body.end(), data, data + count);
    return count;
}

}  // namespace

struct WebRequest::Transfer {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(),
                                                                curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};

    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }
};

WebRequest::WebRequest(const std::string& url) {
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
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferSize);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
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
        if (outcome->data.result != CURLE_OK) problem = curl_easy_strerror(outcome->data.result);
        finished = true;
    }
}

void WebRequest::pollAll() {
    for (WebRequest* request : Roster<WebRequest>::all()) {
        if (!request->finished) request->poll();
    }
}

std::string escapeUrl(std::string_view text) {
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
