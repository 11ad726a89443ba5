#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/math.h"

namespace velmora {

class JsonValue;
/// The members of a record or a component, in order.
using JsonFields = std::vector<std::pair<std::string, JsonValue>>;
using JsonList = std::vector<JsonValue>;

/// A field's value in the form that templates are read from. Anything that a field can hold
/// converts to it: `{{"limits", std::array{80, 120}}, {"tint", JsonFields{{"color", kRed}}}}`.
class JsonValue {
public:
    JsonValue(std::nullptr_t = nullptr) : json("null") {}
    JsonValue(bool value) : json(value ? "true" : "false") {}
    JsonValue(int value) : json(std::to_string(value)) {}
    JsonValue(float value);
    JsonValue(double value) : JsonValue(static_cast<float>(value)) {}
    JsonValue(std::string_view text);
    JsonValue(const char* text) : JsonValue(std::string_view(text)) {}
    JsonValue(const std::string& text) : JsonValue(std::string_view(text)) {}
    JsonValue(Vec2 v) : JsonValue(JsonList{v.x, v.y}) {}
    JsonValue(Vec3 v) : JsonValue(JsonList{v.x, v.y, v.z}) {}
    JsonValue(Vec4 v) : JsonValue(JsonList{v.x, v.y, v.z, v.w}) {}
    JsonValue(const Quat& q) : JsonValue(JsonList{q.x, q.y, q.z, q.w}) {}
    JsonValue(Color c) : JsonValue(JsonList{c.r, c.g, c.b, c.a}) {}
    JsonValue(const JsonFields& fields);

    template <class Enum>
    requires std::is_enum_v<Enum> JsonValue(Enum value) : JsonValue(static_cast<int>(value)) {}

    template <class Range>
    requires requires(Range range) { range.begin(); }
    JsonValue(const Range& elements) : json("[") {
        for (const auto& element : elements) {
            if (json.size() > 1) json += ',';
            json += JsonValue(element).text();
        }
        json += ']';
    }

    const std::string& text() const { return json; }

private:
    std::string json;
};

}  // namespace velmora
