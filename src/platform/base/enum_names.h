/*
 * Gets enumerator names by splitting the source text of the list, which the macro keeps as a
 * string beside the enumeration. A name's position in that text is taken as its value, so an
 * enumerator must not be given a value of its own. The text is split again at each call, and the
 * names are views into a string literal, so they stay valid.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

/// Declares an enumeration, numbered from 0, whose enumerators can be named at run time.
#define VELMORA_NAMED_ENUM(Type, ...)                 \
    enum class Type { __VA_ARGS__ };                  \
    constexpr std::string_view enumeratorList(Type) { \
        return #__VA_ARGS__;                          \
    }                                                 \
    static_assert(true)

namespace velmora {

// The call is unqualified, so the overload is found in the enumeration's own namespace.
template <class T>
concept NamedEnum = requires(T value) {
    enumeratorList(value);
};

/// The names of T's enumerators, in order.
template <NamedEnum T>
std::vector<std::string_view> enumeratorNames() {
    constexpr std::string_view kSeparators = ", ";
    const std::string_view list = enumeratorList(T{});
    std::vector<std::string_view> names;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = list.find_first_of(kSeparators, start);
        // For "Low, High" the first name ends at 3 and the next starts at 5. At the last name
        // `end` is npos: substr cuts the length to what is left, and the next `start` is npos,
        // which ends the loop.
        names.push_back(list.substr(start, end - start));
        start = list.find_first_not_of(kSeparators, end);
    }
    return names;
}

template <NamedEnum T>
std::vector<T> enumerators() {
    std::vector<T> all(enumeratorNames<T>().size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<T>(i);
    return all;
}

/// Throws for a number that is no enumerator.
template <NamedEnum T>
std::string_view nameOf(T value) {
    // A negative value becomes a huge index in the cast, so `at` throws for it too.
    return enumeratorNames<T>().at(static_cast<std::size_t>(value));
}

// Matches the whole name, case included.
template <NamedEnum T>
std::optional<T> enumeratorNamed(std::string_view name) {
    const auto names = enumeratorNames<T>();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<T>(found - names.begin());
}

}  // namespace velmora
