/*
 * Maps saved structs to class records and back by walking their field tables at compile time.
 * Encoding derives a wire type from each field's C++ type, writes plain values in place and hands
 * records and lists to the writer's queue. Decoding parses the whole message first, then looks up
 * each field by name and fills a default-constructed record, so the order of the members does not
 * matter.
 */
#pragma once

#include <type_traits>

#include "platform/base/fields.h"
#include "platform/storage/nrbf/message.h"
#include "platform/storage/nrbf/writer.h"

/// Saved records to and from MS-NRBF. A record has a field table and a `kSavedName`; its fields
/// are bools, ints, floats, strings, dates, time spans, enumerations that have a `savedName`
/// function, records, and vectors of numbers or records.
namespace velmora::nrbf {

template <class T>
concept SavedRecord = HasFields<T> && requires {
    T::kSavedName;
};

namespace detail {

// A string has a `value_type` too, but is not a vector of it, so it does not count as a list.
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

// Primitives get a class name as well, though their own type details leave it out: `listOf` needs
// it for the name of the generic class.
template <class T>
MemberType typeOf() {
    using enum BinaryType;
    if constexpr (std::is_same_v<T, bool>) {
        return {Primitive, PrimitiveType::Boolean, "System.Boolean"};
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return {Primitive, PrimitiveType::Int32, "System.Int32"};
    } else if constexpr (std::is_same_v<T, float>) {
        return {Primitive, PrimitiveType::Single, "System.Single"};
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        return {Primitive, PrimitiveType::TimeSpan, "System.TimeSpan"};
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return {Primitive, PrimitiveType::DateTime, "System.DateTime"};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {String};
    } else if constexpr (std::is_enum_v<T>) {
        return {Class, {}, std::string(savedName(T{}))};
    } else if constexpr (List<T>) {
        return listOf(typeOf<typename T::value_type>());
    } else {
        return {Class, {}, std::string(T::kSavedName)};
    }
}

template <class T>
void write(Writer& writer, const T& value);

// The field table is walked twice, first for names and types, then for values. Values carry no
// names, so both walks must go in the same order.
template <SavedRecord T>
void writeObject(Writer& writer, ObjectId id, const T& record) {
    std::vector<Member> members;
    forEachField<T>([&]<class F>(const F& field) {
        members.push_back({std::string(field.name), typeOf<typename F::ValueType>()});
    });
    writer.beginRecord(id, typeOf<T>(), members);
    forEachField<T>([&](const auto& field) { write(writer, record.*field.member); });
}

template <class Item>
void writeObject(Writer& writer, ObjectId id, const std::vector<Item>& items) {
    // The items are written after this function has returned, so the vector must stay alive and
    // unchanged until the message is finished.
    writer.list(id, typeOf<Item>(), static_cast<std::int32_t>(items.size()), [&writer, &items] {
        for (const Item& item : items) write(writer, item);
    });
}

template <class T>
void write(Writer& writer, const T& value) {
    if constexpr (SavedRecord<T> || List<T>) {
        // The parent gets a reference now, and the object itself follows once the queue reaches
        // it.
        writer.reference([&writer, &value](ObjectId id) { writeObject(writer, id, value); });
    } else if constexpr (std::is_enum_v<T>) {
        writer.enumerator(typeOf<T>(), static_cast<std::int32_t>(value));
    } else {
        writer.value(value);
    }
}

/// A null or missing value leaves `target` as it is.
template <class T>
void read(const Message& message, const Value& value, T& target) {
    if (std::holds_alternative<std::monostate>(value)) return;
    if constexpr (SavedRecord<T>) {
        const Record& record = message.record(value, T::kSavedName);
        forEachField<T>([&](const auto& field) {
            read(message, record.member(field.name), target.*field.member);
        });
    } else if constexpr (List<T>) {
        target.clear();
        // The old items are gone by now, so a null item leaves a default-constructed element in
        // its place.
        for (const Value& item : message.list(value)) read(message, item, target.emplace_back());
    } else if constexpr (std::is_enum_v<T>) {
        // An enumeration may come as a record around its number, as `Writer::enumerator` writes
        // it, or as the bare number. A record without the number gives null, and `primitive` then
        // throws.
        const Value number = std::holds_alternative<ObjectId>(value)
                                 ? message.record(value, savedName(T{})).member(kEnumValue)
                                 : value;
        target = static_cast<T>(primitive<std::int32_t>(number));
    } else if constexpr (std::is_same_v<T, std::string>) {
        target = message.text(value);
    } else {
        target = primitive<T>(value);
    }
}

}  // namespace detail

template <SavedRecord T>
std::string encode(const T& record) {
    Writer writer;
    // `message` empties its queue before it returns, so the references held by the queued
    // callbacks, to `writer` and to `record`, stay valid throughout.
    return writer.message([&](ObjectId id) { detail::writeObject(writer, id, record); });
}

/// Members may come in any order. Unknown ones are passed over, and missing ones keep the value
/// of a new record. Throws `FormatError`.
template <SavedRecord T>
T decode(std::string_view bytes) {
    const Message message(bytes);
    T record;
    detail::read(message, message.root(), record);
    return record;
}

}  // namespace velmora::nrbf
