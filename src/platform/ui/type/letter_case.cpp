/*
 * Capitalises one code point at a time; a one-to-one mapping cannot turn "ß" into two letters, so
 * that case is handled apart.
 */
#include "platform/ui/type/letter_case.h"

#include <utf8proc.h>

#include <array>

namespace velmora {

std::string toUpperCase(std::string_view text) {
    constexpr utf8proc_int32_t kSharpS = 0xDF;
    std::string result;
    while (!text.empty()) {
        utf8proc_int32_t letter = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             std::ssize(text), &letter);
        if (length <= 0) {
            // A byte that is not valid UTF-8 is copied as it stands, and the loop moves on by that
            // one byte.
            result += text.front();
        } else if (letter == kSharpS) {
            result += "SS";
        } else {
            std::array<utf8proc_uint8_t, 4> bytes{};
            const auto count = utf8proc_encode_char(utf8proc_toupper(letter), bytes.data());
            result.append(bytes.begin(), bytes.begin() + count);
        }
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return result;
}

}  // namespace velmora
