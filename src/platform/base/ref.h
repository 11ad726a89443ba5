#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace velmora {

namespace detail {
/// The current generation of every slot. Slot 0 is never handed out and never matches.
extern const std::uint32_t* generations;
[[noreturn]] void throwAbsent(const char* where);
}  // namespace detail

/// What a `Ref` can point at: the base of objects and components.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

private:
    template <class T>
    friend class Ref;

    std::uint32_t slot;
};

/// A handle to an object or component. It reads as absent once its target is destroyed, and using
/// an absent one throws. A forward declaration of T is enough to hold one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* entity) : target(entity) {
        if (entity == nullptr) return;
        slot = static_cast<const Entity*>(entity)->slot;
        generation = detail::generations[slot];
    }

    template <std::derived_from<Entity> U>
    requires std::convertible_to<U*, T*> Ref(U& entity) : Ref(&entity) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    /// The target, or null when absent.
    T* get() const { return detail::generations[slot] == generation ? target : nullptr; }
    explicit operator bool() const { return detail::generations[slot] == generation; }

    T* operator->() const {
        if (!*this) detail::throwAbsent(__PRETTY_FUNCTION__);
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// All absent handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

}  // namespace velmora
