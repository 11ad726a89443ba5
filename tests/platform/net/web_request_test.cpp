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
        const WebRequest request(url);
        while (!request.done()) runFrames();
        EXPECT_EQ(request.failed(), body.empty()) << url;
        EXPECT_EQ(asText(request.body()), body) << url;
    }
    server.stop();
}

}  // namespace
}  // namespace velmora
