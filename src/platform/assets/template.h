#pragma once

#include <string>
#include <string_view>

#include "platform/base/ref.h"

namespace velmora {

class AssetLibrary;
class Component;
class Object;

/// Builds a template: a dormant object tree that can be read and copied but never runs.
///
///     {"name": "Signal", "id": "s1", "active": true,
///      "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
///      "components": [{"component": "SplineFollower", "enabled": true, "spline": "#up"}],
///      "children": [...]}
///
/// All but "name" and "component" may be left out; field_reader.h has the form of each field type.
/// A reference is "#id" for the object with that "id", "/a/b" for a path from the template's top
/// ("/" is the top itself), or "@name" for the top of another template of the same library.
/// Throws `ContentError`, and then leaves nothing behind.
Object& parseTemplate(std::string_view json, std::string file, AssetLibrary& library);

/// Copies a template or any other tree, points references inside it at the copies and appends
/// "(Clone)" to its name. The copy has the original's local pose.
Object& instantiate(Object& original, Ref<Object> parent = {});

}  // namespace velmora
