/*
 * Puts a recorder in place of the opener and checks which of several links, options, paths and
 * scripts get through to it.
 */
#include "platform/services/links.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(LinksTest, OnlyWebMailAndFileLinksReachTheDesktop) {
    std::vector<std::string> opened;
    links::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url : {"https://example.org/a;b", "--help", "", "javascript:alert(1)",
                            "/bin/sh", "mailto:help@example.org?subject=A+b"}) {
        links::open(url);
    }
    // The recorder refers to a local vector, so it is taken out before that goes.
    links::setOpener({});
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a;b",
                                             "mailto:help@example.org?subject=A+b"));
}

}  // namespace
}  // namespace velmora
