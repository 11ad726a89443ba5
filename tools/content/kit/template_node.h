#pragma once

#include <list>
#include <memory>
#include <string>

#include "content/kit/json_value.h"

namespace velmora {

/// One object of a template that is being written, with its components and children. References
/// to children stay valid as the tree grows.
class TemplateNode {
public:
    /// The top of a new template.
    explicit TemplateNode(std::string name);
    TemplateNode(TemplateNode&&) = default;

    /// Returns the new child.
    TemplateNode& addChild(std::string name);
    /// Adds the component that the game registers under this name.
    TemplateNode& add(std::string_view component, JsonFields fields = {});

    /// Relative to the parent.
    TemplateNode& place(Vec3 position, const Quat& rotation = kNoRotation);
    TemplateNode& scale(Vec3 factors);
    TemplateNode& deactivate();

    /// The value for a field of this template that refers to this object or one of its components.
    std::string reference();
    /// The value for a field that refers to the top of another template of the same bundle.
    static std::string referenceTo(const std::string& template_path) { return "@" + template_path; }

    JsonValue json() const;

private:
    TemplateNode(std::string name, std::shared_ptr<int> last_id);

    std::string name;
    std::string id;
    /// Shared by the whole tree.
    std::shared_ptr<int> last_id;
    bool active = true;
    Vec3 local_position{0};
    Quat local_rotation = kNoRotation;
    Vec3 local_scale{1};
    JsonList components;
    std::list<TemplateNode> children;
};

}  // namespace velmora
