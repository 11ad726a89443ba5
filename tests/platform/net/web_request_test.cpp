#include "platform/net/web_request.h"

#include <httplib.h>

#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using WebRequests = test::EngineTest;

TEST_F(WebRequests, FollowLinksButNeverFromAServerToAFile) {
    const auto file = data.path() / "a secret";
    files::write(file, asBytes("local"));
    httplib::Server server;
    server.Get("/here",
               [](const auto&, auto& reply) { reply.set_content("served", "text/plain"); });
    server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/here"); });
    server.Get("/trap", [&](const auto&, auto& reply) { reply.set_redirect(fileUrl(file)); });
    const std::string base =
        fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    std::jthread serving([&] { server.listen_after_bind(); });

    const std::pair<std::string, std::string_view> kCases[] = {{base + "/moved", "served"},
                                                               {fileUrl(file), "local"},
                                                               {base + "/trap", ""},
                                                               {base + "/missing", ""},
                                                               {"ftp://127.0.0.1/", ""}};
    for (const auto& [url, body] : kCases) {
        const WebRequest request(url, {.largest_body = 1024});
        while (!request.done()) runFrames();
        EXPECT_EQ(request.failed(), body.empty()) << url;
        EXPECT_EQ(asText(request.body()), body) << url;
    }
    server.stop();
}

TEST_F(WebRequests, ATricklingSlowOrOversizedAnswerFailsInTime) {
    using namespace std::chrono_literals;
    std::atomic<bool> stopping = false;
    httplib::Server server;
    // One byte every 300 ms: never stalled, never done.
    server.Get("/trickle", [&](const auto&, auto& reply) {
        reply.set_content_provider(1000, "text/plain", [&](std::size_t, std::size_t, auto& sink) {
            for (int i = 0; i < 100 && !stopping; ++i) std::this_thread::sleep_for(10ms);
            return sink.write("x", 1);
        });
    });
    server.Get("/large", [](const auto&, auto& reply) {
        reply.set_content(std::string(5000, 'x'), "text/plain");
    });
    server.Get("/stream", [](const auto&, auto& reply) {
        reply.set_chunked_content_provider("text/plain", [](std::size_t, auto& sink) {
            return sink.write(std::string(2000, 'x').data(), 2000);
        });
    });
    const std::string base =
        fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    std::jthread serving([&] { server.listen_after_bind(); });

    struct Case {
        std::string path;
        WebRequest::Limits limits;
        bool too_large;
    };
    const Case cases[] = {
        {"/trickle", {.largest_body = 1 << 20, .lowest_speed = 100, .slow_time = 1s}, false},
        {"/trickle", {.largest_body = 1 << 20, .deadline = 1s, .lowest_speed = 0}, false},
        {"/large", {.largest_body = 4096}, true},
        {"/stream", {.largest_body = 1 << 16}, true}};
    for (const Case& given : cases) {
        SCOPED_TRACE(given.path);
        const auto start = std::chrono::steady_clock::now();
        const WebRequest request(base + given.path, given.limits);
        while (!request.done() && std::chrono::steady_clock::now() - start < 10s) runFrames();
        EXPECT_TRUE(request.done() && request.failed());
        EXPECT_EQ(request.tooLarge(), given.too_large);
        EXPECT_LE(request.body().size(), given.limits.largest_body);
    }
    stopping = true;
    server.stop();
}

}  // namespace
}  // namespace velmora
