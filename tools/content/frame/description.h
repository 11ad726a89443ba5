#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/content_error.h"
#include "platform/base/enum_names.h"
#include "platform/base/math.h"

namespace velmora {

/// One entry of a description file (JSON with comments). A cheap handle that keeps its file alive
/// and knows where it stands in it, so that every failed read is a `ContentError` such as
/// "content/routes/coast.json: stations[Torvik].platforms: expected a whole number".
class Description {
public:
    static Description load(const std::filesystem::path& file);
    /// `file_name` only labels the errors.
    static Description parse(std::string_view text, std::string file_name);

    bool has(std::string_view key) const;
    /// The member `key`, which must be there.
    Description operator[](std::string_view key) const;
    /// The elements of a list. Errors call an element by its "name" where it has one.
    std::vector<Description> items() const;
    /// The elements of the list `key`; none when it is left out.
    std::vector<Description> itemsOf(std::string_view key) const;
    /// The members of a record, in the order written.
    std::vector<std::pair<std::string, Description>> members() const;

    /// As bool, int, float, std::string, Vec2, Vec3 (lists of numbers) or Color ("#RRGGBB" or
    /// "#RRGGBBAA").
    template <class T>
    T as() const;

    template <class T>
    T get(std::string_view key) const {
        return (*this)[key].as<T>();
    }
    template <class T>
    T get(std::string_view key, T fallback) const {
        return has(key) ? get<T>(key) : fallback;
    }
    template <class T>
    std::vector<T> list(std::string_view key) const {
        std::vector<T> values;
        for (const Description& item : itemsOf(key)) values.push_back(item.as<T>());
        return values;
    }
    /// As a number that must lie between `least` and `most`.
    template <class T>
    T within(T least, T most) const {
        const T value = as<T>();
        if (value < least || value > most) failRange(least, most);
        return value;
    }
    /// The value that this entry's text stands for in a table of (name, value) pairs.
    template <class Table>
    auto choice(const Table& table) const {
        const auto text = as<std::string>();
        std::string names;
        for (const auto& [name, value] : table) {
            if (name == text) return value;
            names += (names.empty() ? "" : ", ") + std::string(name);
        }
        fail('"' + text + "\" is none of " + names);
    }

    /// The enumerator that this entry's text names.
    template <NamedEnum T>
    T enumerator() const {
        std::vector<std::pair<std::string_view, T>> table;
        for (const T value : enumerators<T>()) table.emplace_back(nameOf(value), value);
        return choice(table);
    }

    /// Catches misspelt keys, which would otherwise pass for ones left out.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Document;
    Description(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value,
                std::string entry);
    [[noreturn]] void failRange(double least, double most) const;

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* value;
    std::string entry;
};

template <>
bool Description::as<bool>() const;
template <>
int Description::as<int>() const;
template <>
float Description::as<float>() const;
template <>
std::string Description::as<std::string>() const;
template <>
Vec2 Description::as<Vec2>() const;
template <>
Vec3 Description::as<Vec3>() const;
template <>
Color Description::as<Color>() const;

}  // namespace velmora
