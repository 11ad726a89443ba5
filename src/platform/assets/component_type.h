#pragma once

#include <memory>
#include <ranges>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/assets/field_reader.h"

namespace velmora {

/// Originals and their copies, while a tree is instantiated.
using CopyMap = std::unordered_map<const Entity*, Entity*>;

/// How templates make, read and copy one kind of component, derived from its field table.
struct ComponentType {
    std::string_view name;
    std::type_index type;
    std::unique_ptr<Component> (*make)();
    void (*read)(Component& component, std::string_view key, const FieldReader& value);
    void (*copy)(const Component& from, Component& to, const CopyMap& copies);

    /// Null for a name that no component has.
    static const ComponentType* named(std::string_view name);
    /// Throws for a component that was not registered.
    static const ComponentType& of(const Component& component);
    template <class T>
    static bool add(std::string_view name);

private:
    static bool add(const ComponentType& type);
};

namespace detail {

template <class T>
void pointAtCopies(Ref<T>& reference, const CopyMap& copies) {
    const auto copy = copies.find(reference.get());
    if (copy != copies.end()) reference = static_cast<T*>(copy->second);
}

template <class T>
void pointAtCopies([[maybe_unused]] T& value, [[maybe_unused]] const CopyMap& copies) {
    if constexpr (HasFields<T>) {
        forEachField<T>([&](const auto& field) { pointAtCopies(value.*field.member, copies); });
    } else if constexpr (std::ranges::contiguous_range<T>) {
        for (auto& element : value) pointAtCopies(element, copies);
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (auto& entry : value) pointAtCopies(entry.second, copies);
    } else if constexpr (requires { value.has_value(); }) {
        if (value) pointAtCopies(*value, copies);
    }
}

template <class T>
void copyFields([[maybe_unused]] const Component& from, Component& to, const CopyMap& copies) {
    auto& target = static_cast<T&>(to);
    if constexpr (HasFields<T>) {
        forEachField<T>([&](const auto& field) {
            target.*field.member = static_cast<const T&>(from).*field.member;
        });
    }
    pointAtCopies(target, copies);
}

}  // namespace detail

template <class T>
bool ComponentType::add(std::string_view name) {
    return add({.name = name,
                .type = typeid(T),
                .make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                .read =
                    [](Component& component, std::string_view key, const FieldReader& value) {
                        readNamedField(key, value, static_cast<T&>(component));
                    },
                .copy = &detail::copyFields<T>});
}

}  // namespace velmora

/// Lets templates hold the component `Type`. Write it once, in the component's source file, where
/// the types of its fields are complete.
#define VELMORA_COMPONENT(Type)                              \
    [[maybe_unused]] static const bool k##Type##Registered = \
        ::velmora::ComponentType::add<Type>(#Type)
