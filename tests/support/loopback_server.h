#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace velmora::test {

/// An HTTP server on loopback that answers every GET with what `answer` gives for the request.
class LoopbackServer {
public:
    using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit LoopbackServer(Answer answer) {
        server.Get(".*", std::move(answer));
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() { server.stop(); }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    httplib::Server server;
    int port = 0;
    std::jthread serving;
};

}  // namespace velmora::test
