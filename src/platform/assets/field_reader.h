#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/assets/asset_library.h"
#include "platform/base/curve.h"
#include "platform/base/enum_names.h"
#include "platform/base/fields.h"
#include "platform/base/math.h"
#include "platform/scene/object.h"

namespace velmora {

/// Where a JSON document came from, and what its names and references mean.
struct FieldSource {
    std::string file;
    AssetLibrary* library = nullptr;
    std::function<Ref<Object>(std::string_view reference)> resolve;
};

/// One value of a JSON document, valid while its parents are. Each accessor throws a
/// `ContentError` that names the file and the entry when the value is of another kind.
class FieldReader {
public:
    /// Parses `text`, which may hold comments, and hands its top value to `use`.
    static void parse(std::string_view text, const FieldSource& source,
                      const std::function<void(const FieldReader&)>& use);

    bool isNull() const;
    bool isText() const;
    bool boolean() const;
    float real() const;
    int integer() const;
    const std::string& text() const;

    /// The length of a list.
    std::size_t size() const;
    FieldReader element(std::size_t index) const;
    void forEachMember(
        const std::function<void(const std::string& key, const FieldReader&)>& visit) const;
    std::optional<FieldReader> member(std::string_view name) const;

    /// The object that this reference names.
    Object& object() const;
    AssetLibrary& library() const;
    [[noreturn]] void fail(std::string_view problem) const;

private:
    FieldReader(const void* json, const FieldSource& origin, const FieldReader* above,
                std::string_view name, std::size_t position)
        : value(json), source(&origin), parent(above), key(name), index(position) {}
    std::string path() const;

    const void* value;  // Opaque, to keep the JSON library out of this header.
    const FieldSource* source;
    const FieldReader* parent;
    std::string_view key;
    std::size_t index;
};

// The JSON form of each field type. Add an overload of `readField` beside any other type.

void readField(const FieldReader& in, bool& out);
void readField(const FieldReader& in, int& out);
void readField(const FieldReader& in, float& out);
void readField(const FieldReader& in, double& out);
void readField(const FieldReader& in, std::string& out);
/// Lists of numbers.
void readField(const FieldReader& in, Vec2& out);
void readField(const FieldReader& in, Vec3& out);
void readField(const FieldReader& in, Vec4& out);
/// Euler angles [x, y, z], or a quaternion [x, y, z, w].
void readField(const FieldReader& in, Quat& out);
/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
void readField(const FieldReader& in, Color& out);
/// A list of keys, each [time, value] or [time, value, slope].
void readField(const FieldReader& in, AnimationCurve& out);

/// Enumerators are their numbers, or their names where the enumeration has them.
template <class T>
requires std::is_enum_v<T>
void readField(const FieldReader& in, T& out) {
    if constexpr (NamedEnum<T>) {
        if (in.isText()) {
            const std::optional<T> named = enumeratorNamed<T>(in.text());
            if (!named) in.fail("must be one of " + std::string(enumeratorList(T{})));
            out = *named;
            return;
        }
    }
    out = static_cast<T>(in.integer());
}

template <class T>
void readField(const FieldReader& in, std::vector<T>& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        T element{};
        readField(in.element(i), element);
        out.push_back(std::move(element));
    }
}

template <class T, std::size_t N>
void readField(const FieldReader& in, std::array<T, N>& out) {
    if (in.size() != N) in.fail("must have " + std::to_string(N) + " entries");
    for (std::size_t i = 0; i < N; ++i) readField(in.element(i), out[i]);
}

template <class T, class Order>
void readField(const FieldReader& in, std::map<std::string, T, Order>& out) {
    out.clear();
    in.forEachMember(
        [&](const std::string& key, const FieldReader& value) { readField(value, out[key]); });
}

template <class T>
void readField(const FieldReader& in, std::optional<T>& out) {
    out.reset();
    if (!in.isNull()) readField(in, out.emplace());
}

/// A reference (template.h) to an object, or to the object that holds the component; or null.
template <class T>
void readField(const FieldReader& in, Ref<T>& out) {
    if (in.isNull()) {
        out = nullptr;
    } else if constexpr (std::is_same_v<T, Object>) {
        out = in.object();
    } else {
        out = in.object().component<T>();
        if (!out) in.fail("names an object that lacks the component");
    }
}

/// The asset's name in the library; or, for a type with a field table, its fields; or null.
template <class T>
void readField(const FieldReader& in, Asset<T>& out) {
    out = nullptr;
    if (in.isNull()) return;
    if constexpr (requires { T::load(in.library(), in.text()); }) {
        if (in.isText() || !HasFields<T>) {
            out = in.library().load<T>(in.text());
            return;
        }
    }
    if constexpr (HasFields<T>) {
        auto made = std::make_shared<T>();
        readField(in, *made);
        out = std::move(made);
    }
}

/// Reads `value` into the row of T's table that is named `key`.
template <class T>
void readNamedField(std::string_view key, const FieldReader& value, T& out) {
    bool known = false;
    if constexpr (HasFields<T>) {
        forEachField<T>([&](const auto& field) {
            if (field.name != key) return;
            readField(value, out.*field.member);
            known = true;
        });
    }
    if (!known) value.fail("is not a known entry");
}

/// A JSON object. Fields that it leaves out keep their values; an unknown one is an error.
template <HasFields T>
void readField(const FieldReader& in, T& out) {
    in.forEachMember(
        [&](const std::string& key, const FieldReader& value) { readNamedField(key, value, out); });
}

/// Reads a whole JSON document into `out`.
template <class T>
void readJson(std::string_view text, const FieldSource& source, T& out) {
    FieldReader::parse(text, source, [&](const FieldReader& top) { readField(top, out); });
}

}  // namespace velmora
