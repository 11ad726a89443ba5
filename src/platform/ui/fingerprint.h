#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/fields.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/ui/sprite.h"

namespace velmora::ui {

/// The bytes of every value that something derived depends on, so that whether it must be derived
/// again is told exactly and cheaply: by comparing the fingerprints of two frames.
class Fingerprint {
public:
    template <class T>
    void add(const T& value) {
        if constexpr (HasFields<T>) {
            forEachField<T>([&](const auto& field) { add(value.*field.member); });
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>) {
            addBytes(&value, sizeof value);
        } else if constexpr (std::is_same_v<T, Color> || requires { T::length(); }) {
            // Vectors, quaternions and colours: numbers of one type, so without padding.
            if constexpr (std::is_same_v<T, Color>) {
                static_assert(sizeof(T) == 4 * sizeof(float));
            } else {
                static_assert(sizeof(T) == T::length() * sizeof(typename T::value_type));
            }
            addBytes(&value, sizeof value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            add(value.size());
            addBytes(value.data(), value.size());
        } else if constexpr (std::is_same_v<T, Sprite>) {
            add(value.icon);
            add(value.picture);
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            add(value.has_value());
            if (value) add(*value);
        } else if constexpr (requires { value.get(); }) {
            add(value.get());
        } else if constexpr (requires {
                                 value.size();
                                 value.begin();
                             }) {
            add(value.size());
            for (const auto& item : value) add(item);
        } else {
            static_assert(sizeof(T) == 0, "a fingerprint needs to be told how to read this type");
        }
    }

    /// Every field in the table of `T`.
    template <HasFields T>
    void addFields(const T& value) {
        add(value);
    }

    /// Keeps the room, for the next frame's.
    void clear() { used = 0; }
    void swap(Fingerprint& other) noexcept {
        room.swap(other.room);
        std::swap(used, other.used);
    }
    bool operator==(const Fingerprint& other) const {
        return used == other.used &&
               (used == 0 || std::memcmp(room.data(), other.room.data(), used) == 0);
    }

private:
    void addBytes(const void* data, std::size_t size) {
        if (used + size > room.size()) room.resize(std::max(2 * room.size(), used + size + 256));
        if (size > 0) std::memcpy(&room[used], data, size);
        used += size;
    }

    /// The first `used` bytes are the fingerprint; the rest is room for it to grow.
    std::vector<std::byte> room;
    std::size_t used = 0;
};

}  // namespace velmora::ui
