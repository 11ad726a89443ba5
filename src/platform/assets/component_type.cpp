/*
 * Keeps the table of component kinds, which is filled by registration and searched by name or by
 * an object's type.
 */
#include "platform/assets/component_type.h"

#include <map>
#include <stdexcept>

namespace velmora {
namespace {

struct Registry {
    std::map<std::string_view, ComponentType> by_name;
    std::unordered_map<std::type_index, const ComponentType*> by_type;
};

// A local static is built on first use, so registrations made during static initialisation find it
// whatever the order of the source files.
Registry& registry() {
    static Registry types;
    return types;
}

}  // namespace

bool ComponentType::add(const ComponentType& type) {
    const auto [entry, added] = registry().by_name.emplace(type.name, type);
    // Entries of a std::map do not move, so this pointer stays good as more kinds are added.
    registry().by_type[type.type] = &entry->second;
    return added;
}

const ComponentType* ComponentType::named(std::string_view name) {
    const auto found = registry().by_name.find(name);
    return found == registry().by_name.end() ? nullptr : &found->second;
}

const ComponentType& ComponentType::of(const Component& component) {
    const auto found = registry().by_type.find(typeid(component));
    if (found == registry().by_type.end()) {
        throw std::logic_error(component.describe() + " is not registered and cannot be copied");
    }
    return *found->second;
}

}  // namespace velmora
