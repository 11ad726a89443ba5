/*
 * Runs web requests against real httplib servers on the loopback address and pumps engine frames
 * until each request is done. Each server binds a free port first, so that its URL is known, and
 * then listens on its own thread. Tables of cases give the address, the limits or trust, and the
 * result to expect. A server must be stopped before the test returns, because its jthread joins on
 * leaving the scope and would otherwise wait for ever.
 */
#include "platform/net/web_request.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using WebRequests = test::EngineTest;

/// A key and a self-signed certificate for 127.0.0.1, made afresh for each test.
struct LoopbackIdentity {
    // Declared before the certificate and so freed after it; the constructor body needs both to
    // exist already.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};

    LoopbackIdentity() {
        X509* made = certificate.get();
        // The version field counts from zero, so 2 means X.509 v3, the first version that allows
        // the extensions added below.
        X509_set_version(made, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
        // Offsets are in seconds from now: valid since a minute ago, which forgives a small clock
        // difference, and for one hour.
        X509_gmtime_adj(X509_getm_notBefore(made), -60);
        X509_gmtime_adj(X509_getm_notAfter(made), 60 * 60);
        X509_set_pubkey(made, key.get());
        X509_NAME* name = X509_get_subject_name(made);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which makes the certificate its own root: trusting
        // this one file is enough to verify the server.
        X509_set_issuer_name(made, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, made, made, nullptr, nullptr, 0);
        // CA:TRUE lets the certificate act as an authority for itself. The alternative name holds
        // the address as an IP entry, the form in which a numeric host is matched.
        for (const auto& [kind, value] : {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                          std::pair{NID_subject_alt_name, "IP:127.0.0.1"}}) {
            // X509_add_ext stores a copy, so the extension made here has to be freed in each
            // round.
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, kind, value);
            X509_add_ext(made, extension, -1);
            X509_EXTENSION_free(extension);
        }
        // Signing comes last because the signature covers every field set above; a later change
        // would invalidate it.
        X509_sign(made, key.get(), EVP_sha256());
    }

    void writeCertificate(const std::filesystem::path& file) const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"),
                                                            BIO_free);
        // A file that failed to open leaves out null, which is tested before the write.
        // ASSERT_TRUE returns only from this function, so the calling test carries on after a
        // failure.
        ASSERT_TRUE(out && PEM_write_bio_X509(out.get(), certificate.get()));
    }
};

TEST_F(WebRequests, FollowLinksButNeverFromAServerToAFile) {
    // The space in the name has to be escaped in a URL, so the file link works only if fileUrl and
    // the request agree on the escaping.
    const auto file = data.path() / "a secret";
    files::write(file, asBytes("local"));
    httplib::Server server;
    server.Get("/here",
               [](const auto&, auto& reply) { reply.set_content("served", "text/plain"); });
    server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/here"); });
    server.Get("/trap", [&](const auto&, auto& reply) { reply.set_redirect(fileUrl(file)); });
    const std::string base =
        fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    // Declared after the server it refers to, so it is joined before the server is destroyed.
    std::jthread serving([&] { server.listen_after_bind(); });

    // The same file URL is readable when asked for directly but must fail when a server redirects
    // to it.
    const std::pair<std::string, std::string_view> kCases[] = {{base + "/moved", "served"},
                                                               {fileUrl(file), "local"},
                                                               {base + "/trap", ""},
                                                               {base + "/missing", ""},
                                                               {"ftp://127.0.0.1/", ""}};
    for (const auto& [url, body] : kCases) {
        const WebRequest request(url, {.largest_body = 1024});
        while (!request.done()) runFrames();
        // Whether a failure is expected follows from the expected body being empty, and a failed
        // request must then hand over no bytes either.
        EXPECT_EQ(request.failed(), body.empty()) << url;
        EXPECT_EQ(asText(request.body()), body) << url;
    }
    server.stop();
}

TEST_F(WebRequests, AnHttpsLinkFollowsHttpsRedirectsButNeverHttpOnes) {
    // Atomic because the handler counts on a server thread while the test reads the value on its
    // own.
    std::atomic<int> plain_requests = 0;
    httplib::Server plain;
    plain.Get("/here", [&](const auto&, auto& reply) {
        ++plain_requests;
        reply.set_content("in the clear", "text/plain");
    });
    const std::string plain_base =
        fmt::format("http://127.0.0.1:{}", plain.bind_to_any_port("127.0.0.1"));
    std::jthread plain_serving([&] { plain.listen_after_bind(); });

    const LoopbackIdentity identity;
    const auto trusted = data.path() / "trusted.pem";
    identity.writeCertificate(trusted);
    httplib::SSLServer secure(identity.certificate.get(), identity.key.get());
    ASSERT_TRUE(secure.is_valid());
    secure.Get("/here",
               [](const auto&, auto& reply) { reply.set_content("served", "text/plain"); });
    secure.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/here"); });
    secure.Get("/down",
               [&](const auto&, auto& reply) { reply.set_redirect(plain_base + "/here"); });
    const std::string secure_base =
        fmt::format("https://127.0.0.1:{}", secure.bind_to_any_port("127.0.0.1"));
    std::jthread secure_serving([&] { secure.listen_after_bind(); });

    struct Case {
        std::string url;
        std::filesystem::path trust;
        std::string_view body;
    };
    // The last two cases each change one thing: a redirect down to plain HTTP, and the same server
    // without its certificate being trusted.
    const Case cases[] = {{secure_base + "/moved", trusted, "served"},
                          {secure_base + "/down", trusted, ""},
                          {secure_base + "/here", "", ""}};
    for (const Case& given : cases) {
        const WebRequest request(given.url,
                                 {.largest_body = 1024, .trusted_certificates = given.trust});
        while (!request.done()) runFrames();
        EXPECT_EQ(request.failed(), given.body.empty()) << given.url << ": " << request.error();
        EXPECT_EQ(asText(request.body()), given.body) << given.url;
    }
    // Zero shows that the downgrade was refused before anything was sent, not merely that the
    // answer was thrown away.
    EXPECT_EQ(plain_requests, 0);
    secure.stop();
    plain.stop();
}

TEST_F(WebRequests, ATricklingSlowOrOversizedAnswerFailsInTime) {
    using namespace std::chrono_literals;
    std::atomic<bool> stopping = false;
    httplib::Server server;
    // One byte every 300 ms: never stalled, never done.
    server.Get("/trickle", [&](const auto&, auto& reply) {
        reply.set_content_provider(1000, "text/plain", [&](std::size_t, std::size_t, auto& sink) {
            // A hundred sleeps of 10 ms make about a second for each byte, far below a lowest
            // speed of 100. Sleeping in short steps lets the handler notice stopping quickly.
            for (int i = 0; i < 100 && !stopping; ++i) std::this_thread::sleep_for(10ms);
            return sink.write("x", 1);
        });
    });
    server.Get("/large", [](const auto&, auto& reply) {
        reply.set_content(std::string(5000, 'x'), "text/plain");
    });
    server.Get("/stream", [](const auto&, auto& reply) {
        // No length is announced and the sink is never told it is done, so the limit can only be
        // found by counting what arrives: 32 chunks make 64,000 bytes, and the 33rd passes 65,536.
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
    // Each trickle case leaves one guard to act: the first the lowest speed, the second, with that
    // set to 0, the deadline. "/large" announces 5,000 bytes against a limit of 4,096.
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
        // The loop above gives up after ten seconds, so done() is checked as well: a request that
        // hangs fails the test instead of blocking it.
        EXPECT_TRUE(request.done() && request.failed());
        EXPECT_EQ(request.tooLarge(), given.too_large);
        EXPECT_LE(request.body().size(), given.limits.largest_body);
    }
    // Set before stop() so that a trickle handler still at work quits sleeping and its thread can
    // finish.
    stopping = true;
    server.stop();
}

}  // namespace
}  // namespace velmora
