/*
 * Converts between bytes and Base64 text through a small bit buffer: `encode` shifts in 8 bits and
 * takes out 6, `decode` the reverse. `held` counts the low bits still to be given out; used bits
 * stay above them until the mask or the cast to char drops them.
 */
#include "platform/storage/base64.h"

#include <cstdint>
#include <stdexcept>

namespace velmora::base64 {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char kPadding = '=';
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr std::uint32_t kDigitMask = (1 << kDigitBits) - 1;
constexpr std::size_t kGroupDigits = 4;
constexpr std::size_t kMaxPadding = 2;

}  // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << kByteBits | byte;
        for (held += kByteBits; held >= kDigitBits;) {
            held -= kDigitBits;
            text += kAlphabet[bits >> held & kDigitMask];
        }
    }
    // Fills the 2 or 4 bits left over with zeros on the right: the single byte "M" leaves 01,
    // which becomes 010000, so the text is "TQ==".
    if (held > 0) text += kAlphabet[bits << (kDigitBits - held) & kDigitMask];
    while (text.size() % kGroupDigits != 0) text += kPadding;
    return text;
}

std::string decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return kWhiteSpace.find(c) != std::string_view::npos; });
    if (digits.size() % kGroupDigits != 0) throw std::invalid_argument("Base64 text is cut short");
    // At most two are taken off, so a third padding sign reaches the alphabet search below and
    // throws.
    for (std::size_t i = 0; i < kMaxPadding && digits.ends_with(kPadding); ++i) digits.pop_back();

    std::string bytes;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char digit : digits) {
        const std::size_t value = kAlphabet.find(digit);
        if (value == std::string_view::npos) throw std::invalid_argument("text is not Base64");
        bits = bits << kDigitBits | static_cast<std::uint32_t>(value);
        held += kDigitBits;
        if (held >= kByteBits) {
            held -= kByteBits;
            bytes += static_cast<char>(bits >> held);
        }
    }
    return bytes;
}

}  // namespace velmora::base64
