/*
 * Walks a parsed JSON document and hands out typed values. `parse` owns the document while its
 * callback runs, and the readers passed around are small cursors that point at a JSON value, the
 * source and the reader above, so none may outlive that call. Accessors check the kind of a value
 * before converting it and report trouble through `fail`, which rebuilds the entry's path by
 * climbing the parents. The `readField` overloads are built on these accessors and leave most
 * checks of kind and range to them.
 */
#include "platform/assets/field_reader.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace velmora {
namespace {

using Json = nlohmann::json;

// Undoes the opaque pointer of the header. The cast holds because the readers made in this file
// are all given the address of a `Json`.
const Json& asJson(const void* value) {
    return *static_cast<const Json*>(value);
}

template <int N>
void readNumbers(const FieldReader& in, glm::vec<N, float>& out) {
    // The length must match exactly, so [1, 2, 3] is refused for a Vec4 instead of leaving a
    // component unset.
    if (in.size() != N) in.fail(fmt::format("must have {} numbers", N));
    for (int i = 0; i < N; ++i) out[i] = in.element(static_cast<std::size_t>(i)).real();
}

Color parseHexColor(const FieldReader& in) {
    const std::string& text = in.text();
    const char* const end = text.data() + text.size();
    std::uint32_t digits = 0;
    // The length is tested first, so `text[0]` exists when it is read. Comparing the end pointer
    // refuses stray characters: "#12345g" stops at the g. Eight hex digits just fit 32 bits, so
    // the number cannot overflow.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        in.fail("must be a colour such as \"#14345a\"");
    }
    // With nine characters the lowest byte is alpha: "#14345a80" splits into 0x14345a and 0x80,
    // which is 128 / 255, or about 0.5.
    return text.size() == 7 ? Color::hex(digits)
                            : Color::hex(digits >> 8, static_cast<float>(digits & 255) / 255);
}

}  // namespace

void FieldReader::parse(std::string_view text, const FieldSource& source,
                        const std::function<void(const FieldReader&)>& use) {
    Json document;
    try {
        // The last two arguments make errors throw and let comments pass.
        document = Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& failure) {
        throw ContentError(fmt::format("{}: {}", source.file, failure.what()));
    }
    // Outside the `try`, so that exceptions from `use` reach the caller unchanged. The document
    // dies when this returns, and the readers with it.
    use(FieldReader(&document, source, nullptr, {}, 0));
}

bool FieldReader::isNull() const {
    return asJson(value).is_null();
}

bool FieldReader::isText() const {
    return asJson(value).is_string();
}

bool FieldReader::boolean() const {
    if (!asJson(value).is_boolean()) fail("must be true or false");
    return asJson(value).get<bool>();
}

float FieldReader::real() const {
    if (!asJson(value).is_number()) fail("must be a number");
    const auto number = asJson(value).get<double>();
    // Compared as a double, before narrowing: 1e39 is a valid JSON number but lies beyond what a
    // float can hold.
    if (std::abs(number) > std::numeric_limits<float>::max()) fail("is too large");
    return static_cast<float>(number);
}

int FieldReader::integer() const {
    // A number written with a fraction or exponent counts as a float in this library, so 3.0 is
    // refused too.
    if (!asJson(value).is_number_integer()) fail("must be a whole number");
    // JSON integers may take 64 bits, so the range is tested before `get<int>` narrows them. The
    // limit is symmetric, which also refuses -2147483648.
    if (std::abs(asJson(value).get<double>()) > std::numeric_limits<int>::max()) {
        fail("is too large");
    }
    return asJson(value).get<int>();
}

const std::string& FieldReader::text() const {
    if (!isText()) fail("must be a text");
    // Refers into the document, without a copy, so it lives only as long as the document does.
    return asJson(value).get_ref<const std::string&>();
}

std::size_t FieldReader::size() const {
    if (!asJson(value).is_array()) fail("must be a list");
    return asJson(value).size();
}

FieldReader FieldReader::element(std::size_t position) const {
    // `size` also refuses anything but a list. The error names the list, not the absent entry.
    if (position >= size()) fail("has too few entries");
    // The new reader keeps `this` as its parent, so this one must stay in place while the element
    // is used.
    return {&asJson(value)[position], *source, this, {}, position};
}

void FieldReader::forEachMember(
    const std::function<void(const std::string&, const FieldReader&)>& visit) const {
    if (!asJson(value).is_object()) fail("must be an object");
    // The library keeps objects in a sorted map, so members are visited in order of their names,
    // not as written.
    for (const auto& [name, entry] : asJson(value).get_ref<const Json::object_t&>()) {
        visit(name, FieldReader(&entry, *source, this, name, 0));
    }
}

std::optional<FieldReader> FieldReader::member(std::string_view name) const {
    if (!asJson(value).is_object()) fail("must be an object");
    const auto found = asJson(value).find(name);
    if (found == asJson(value).end()) return std::nullopt;
    // Takes the key from the document, not from `name`, since the reader holds only a view and the
    // caller's string may be gone sooner.
    return FieldReader(&*found, *source, this, found.key(), 0);
}

Object& FieldReader::object() const {
    // A source without a resolver is treated like a reference that finds nothing.
    const Ref<Object> found = source->resolve ? source->resolve(text()) : nullptr;
    if (!found) fail(fmt::format("names \"{}\", which does not exist", text()));
    return *found;
}

AssetLibrary& FieldReader::library() const {
    if (source->library == nullptr) fail("cannot name an asset here");
    return *source->library;
}

// Builds the path from the top down by recursion. The top adds nothing, a list element adds its
// index and a member its name after a dot, as in "components[0].spline".
std::string FieldReader::path() const {
    if (parent == nullptr) return "";
    const std::string above = parent->path();
    if (key.empty()) return fmt::format("{}[{}]", above, index);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", key);
}

void FieldReader::fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: \"{}\" {}", source->file, path(), problem));
}

void readField(const FieldReader& in, bool& out) {
    out = in.boolean();
}

void readField(const FieldReader& in, int& out) {
    out = in.integer();
}

void readField(const FieldReader& in, float& out) {
    out = in.real();
}

void readField(const FieldReader& in, double& out) {
    // Goes through `real`, so a double field has the range and precision of a float.
    out = in.real();
}

void readField(const FieldReader& in, std::string& out) {
    out = in.text();
}

void readField(const FieldReader& in, Vec2& out) {
    readNumbers(in, out);
}

void readField(const FieldReader& in, Vec3& out) {
    readNumbers(in, out);
}

void readField(const FieldReader& in, Vec4& out) {
    readNumbers(in, out);
}

void readField(const FieldReader& in, Quat& out) {
    if (in.size() == 3) {
        Vec3 degrees;
        readNumbers(in, degrees);
        out = fromEuler(degrees);
    } else {
        Vec4 parts;
        readNumbers(in, parts);
        // The file lists x, y, z, w while the constructor takes w first. Normalizing lets the file
        // hold rounded numbers.
        out = glm::normalize(Quat(parts.w, parts.x, parts.y, parts.z));
    }
}

void readField(const FieldReader& in, Color& out) {
    if (in.isText()) {
        out = parseHexColor(in);
    } else {
        // `element` refuses a list of fewer than three. Alpha is 1 when left out.
        out = {in.element(0).real(), in.element(1).real(), in.element(2).real(),
               in.size() > 3 ? in.element(3).real() : 1};
    }
}

void readField(const FieldReader& in, AnimationCurve& out) {
    std::vector<AnimationCurve::Key> keys;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const FieldReader key = in.element(i);
        keys.push_back({key.element(0).real(), key.element(1).real()});
        // With only two numbers the key keeps its default slope.
        if (key.size() > 2) keys.back().slope = key.element(2).real();
    }
    out = AnimationCurve(std::move(keys));
}

}  // namespace velmora
