/*
 * Encodes each value as JSON text on construction, so records are joined from members that are
 * already encoded.
 */
#include "content/kit/json_value.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/assets/content_error.h"

namespace velmora {

JsonValue::JsonValue(float value) : json(fmt::format("{}", value)) {
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value)) throw ContentError("a template would hold the number " + json);
}

JsonValue::JsonValue(std::string_view text) : json(nlohmann::json(text).dump()) {}

JsonValue::JsonValue(const JsonFields& fields) : json("{") {
    for (const auto& [key, value] : fields) {
        // Before the first member, only the brace is there.
        if (json.size() > 1) json += ',';
        json += JsonValue(key).text() + ':' + value.text();
    }
    json += '}';
}

}  // namespace velmora
