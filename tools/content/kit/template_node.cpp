/*
 * Collects a tree of objects through chained calls and then writes it out as nested JSON. Ids come
 * from one counter that all nodes of a tree share, and a node gets one only when something refers
 * to it.
 */
#include "content/kit/template_node.h"

namespace velmora {

TemplateNode::TemplateNode(std::string name)
    : TemplateNode(std::move(name), std::make_shared<int>(0)) {}

TemplateNode::TemplateNode(std::string name, std::shared_ptr<int> last_id)
    : name(std::move(name)), last_id(std::move(last_id)) {}

TemplateNode& TemplateNode::addChild(std::string child_name) {
    return children.emplace_back(TemplateNode(std::move(child_name), last_id));
}

TemplateNode& TemplateNode::add(std::string_view component, JsonFields fields) {
    // Goes in front of the caller's fields, so "component" is the first key of each entry.
    fields.emplace(fields.begin(), "component", component);
    components.emplace_back(fields);
    return *this;
}

TemplateNode& TemplateNode::place(Vec3 position, const Quat& rotation) {
    local_position = position;
    local_rotation = rotation;
    return *this;
}

TemplateNode& TemplateNode::scale(Vec3 factors) {
    local_scale = factors;
    return *this;
}

TemplateNode& TemplateNode::deactivate() {
    active = false;
    return *this;
}

std::string TemplateNode::reference() {
    // The first node referred to becomes "#1", the next "#2", and asking again gives the same
    // answer. Call this before json(), which writes only ids that exist by then.
    if (id.empty()) id = std::to_string(++*last_id);
    return "#" + id;
}

JsonValue TemplateNode::json() const {
    JsonFields fields{{"name", name}};
    if (!id.empty()) fields.emplace_back("id", id);
    if (!active) fields.emplace_back("active", false);
    // Values equal to the defaults are left out.
    if (local_position != Vec3(0)) fields.emplace_back("position", local_position);
    if (local_rotation != kNoRotation) fields.emplace_back("rotation", local_rotation);
    if (local_scale != Vec3(1)) fields.emplace_back("scale", local_scale);
    if (!components.empty()) fields.emplace_back("components", components);
    if (!children.empty()) {
        JsonList list;
        for (const TemplateNode& child : children) list.push_back(child.json());
        fields.emplace_back("children", list);
    }
    return fields;
}

}  // namespace velmora
