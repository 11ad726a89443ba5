/*
 * Checks encoding and decoding against known pairs, with a trailing newline allowed when decoding,
 * and that malformed text throws.
 */
#include "platform/storage/base64.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(Base64, MatchesTheStandardVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text + "\n"), bytes);
    }
}

TEST(Base64, RefusesOtherText) {
    // Too little padding, too much, data after padding, and a character outside the alphabet.
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9*"}) {
        EXPECT_THROW(base64::decode(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace velmora
