/*
 * Parses JSON under a depth limit, with a callback that refuses values and a flag that discards
 * the whole result.
 */
#include "platform/storage/shallow_json.h"

#include <nlohmann/json.hpp>

namespace velmora {

nlohmann::json parseShallowJson(ByteView bytes, int deepest) {
    using Json = nlohmann::json;
    bool too_deep = false;
    const Json::parser_callback_t refuseDepth = [&](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The top value starts at depth 0: with `deepest` 1, [[1]] passes and [[[1]]] is refused.
        if (opens && depth > deepest) too_deep = true;
        return !too_deep;
    };
    Json parsed = Json::parse(bytes, refuseDepth, false);
    return too_deep ? Json(Json::value_t::discarded) : parsed;
}

}  // namespace velmora
