/*
 * Checks the mail links that errors and issue reports open, by catching each link in a list
 * instead of opening it. The support address comes from the settings, and each test states how
 * many errors it expects to be logged.
 */
#include "services/feature_manager.h"

#include "platform/services/links.h"
#include "platform/storage/settings.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SupportMail : public test::EngineTest {
protected:
    SupportMail() {
        links::setOpener([this](const std::string& link) { return opened.push_back(link), true; });
    }

    std::vector<std::string> opened;
};

// Both errors are logged but only the first opens a mail. Its text is escaped byte by byte: the
// accented letter becomes %c3%a9 and the ampersand %26, so "bcc" stays part of the body.
TEST_F(SupportMail, RepeatingErrorOpensOneReportEvenBeforeTheBoot) {
    settings().supportAddress = "help@example.org";
    FeatureManager::handleException("é&bcc=x");
    FeatureManager::handleException("again");
    expected_errors = 2;
    EXPECT_THAT(opened,
                ElementsAre(AllOf(
                    StartsWith("mailto:help@example.org?subject=Exception+in+Velmora&body=Game+V"),
                    HasSubstr("%0aException%3a+%c3%a9%26bcc%3dx%0a"),
                    testing::EndsWith("current+Screen+%3anone%0a%0a+DriverLevel+%3a1"))));
}

TEST_F(SupportMail, TheAddressCannotAddRecipientsOrFields) {
    // The question mark, equals signs, ampersand, comma and hash must all be escaped, which leaves
    // the first bare question mark to start the real fields. The at signs stay as they are.
    settings().supportAddress = "help@example.org?cc=all@example.org&bcc=x,y@z#";
    FeatureManager::SendEmail(FeatureManager::Mail::issue);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_THAT(opened[0],
                StartsWith("mailto:help@example.org%3Fcc%3Dall@example.org%26bcc%3Dx%2Cy@"
                           "z%23?subject=Reporting+Issue+in+Velmora&body="));
}

TEST_F(SupportMail, WithoutAnAddressAnErrorIsOnlyLogged) {
    // The exception must end inside reportingErrors, or the test would stop before its checks.
    FeatureManager::reportingErrors([] { throw std::runtime_error("broken"); });
    expected_errors = 1;
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace velmora
