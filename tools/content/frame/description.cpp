/*
 * Reads commented JSON through small handles that share one parsed document. `parse` builds the
 * document, `operator[]` and `items` step from a handle to a new one with a longer path, and the
 * `as` conversions check the JSON type before they read the value. Failed checks end in `fail`,
 * which puts the file name and the path in front of the problem. The document is const once built,
 * so the plain pointers into it stay valid while a handle holds it.
 */
#include "content/frame/description.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "content/frame/source_files.h"

namespace velmora {

using Json = nlohmann::ordered_json;

struct Description::Document {
    std::string file_name;
    Json root;
};

Description::Description(std::shared_ptr<const Document> document, const Json& value,
                         std::string entry)
    : document(std::move(document)), value(&value), entry(std::move(entry)) {}

Description Description::load(const std::filesystem::path& file) {
    return parse(readBytes(file), file.string());
}

Description Description::parse(std::string_view text, std::string file_name) {
    try {
        Json root = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        // The tree is moved to its final place before a handle points into it; a pointer to the
        // local `root` would dangle on return.
        auto document = std::make_shared<const Document>(Document{file_name, std::move(root)});
        return {document, document->root, ""};
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", file_name, error.what()));
    }
}

bool Description::has(std::string_view key) const {
    // A value that is no record has no members, so this answers false instead of failing, and
    // `operator[]` then reports the key as missing.
    return value->is_object() && value->contains(key);
}

Description Description::operator[](std::string_view key) const {
    if (!has(key)) fail(fmt::format("\"{}\" is missing", key));
    // Joins the path with dots, but puts none in front at the top: `stations` from the root,
    // `stations[Torvik].platforms` further down.
    return {document, value->at(key), fmt::format("{}{}{}", entry, entry.empty() ? "" : ".", key)};
}

std::vector<Description> Description::items() const {
    if (!value->is_array()) fail("expected a list");
    std::vector<Description> result;
    for (const Json& item : *value) {
        const bool named = item.is_object() && item.contains("name") && item["name"].is_string();
        // An unnamed element is called by its index from zero, since `result` holds as many
        // handles as came before it.
        const auto label = named ? item["name"].get<std::string>() : std::to_string(result.size());
        result.push_back({document, item, fmt::format("{}[{}]", entry, label)});
    }
    return result;
}

std::vector<Description> Description::itemsOf(std::string_view key) const {
    // Only a missing key counts as an empty list; a key with another kind of value still fails in
    // `items`.
    return has(key) ? (*this)[key].items() : std::vector<Description>{};
}

std::vector<std::pair<std::string, Description>> Description::members() const {
    if (!value->is_object()) fail("expected a record");
    std::vector<std::pair<std::string, Description>> result;
    for (const auto& member : value->items()) {
        result.emplace_back(member.key(), (*this)[member.key()]);
    }
    return result;
}

template <>
bool Description::as<bool>() const {
    if (!value->is_boolean()) fail("expected true or false");
    return value->get<bool>();
}

template <>
int Description::as<int>() const {
    // 2.0 is refused here, as the parser keeps it as a floating-point number. `as<float>` takes
    // both kinds.
    if (!value->is_number_integer()) fail("expected a whole number");
    return value->get<int>();
}

template <>
float Description::as<float>() const {
    if (!value->is_number()) fail("expected a number");
    return value->get<float>();
}

template <>
std::string Description::as<std::string>() const {
    if (!value->is_string()) fail("expected a text");
    return value->get<std::string>();
}

template <>
Vec2 Description::as<Vec2>() const {
    const auto parts = items();
    if (parts.size() != 2) fail("expected two numbers");
    return {parts[0].as<float>(), parts[1].as<float>()};
}

template <>
Vec3 Description::as<Vec3>() const {
    const auto parts = items();
    if (parts.size() != 3) fail("expected three numbers");
    return {parts[0].as<float>(), parts[1].as<float>(), parts[2].as<float>()};
}

template <>
Color Description::as<Color>() const {
    const auto text = as<std::string>();
    const bool has_alpha = text.size() == 9;
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length test comes first, so the later ones see only texts of 7 or 9 characters.
    // `from_chars` stops at the first character that is no hex digit, so falling short of `end`
    // means a bad digit.
    if ((text.size() != 7 && !has_alpha) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        fail("expected a colour such as \"#14345A\"");
    }
    // "#14345A80" gives 0x14345A after the shift, and its low byte 0x80 gives 128 / 255, about
    // 0.5.
    return has_alpha ? Color::hex(bits >> 8, static_cast<float>(bits & 255) / 255)
                     : Color::hex(bits);
}

void Description::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : members()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            // Failing on the member, not on the record, puts the misspelt key into the path of the
            // error.
            member.fail(fmt::format("unknown key; known are {}", fmt::join(keys, ", ")));
        }
    }
}

void Description::fail(std::string_view problem) const {
    throw ContentError(
        fmt::format("{}: {}{}{}", document->file_name, entry, entry.empty() ? "" : ": ", problem));
}

void Description::failRange(double least, double most) const {
    fail(fmt::format("expected a number from {:g} to {:g}", least, most));
}

}  // namespace velmora
