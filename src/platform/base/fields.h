#pragma once

#include <string_view>
#include <tuple>

namespace velmora {

/// One row of a field table: a data member and the name under which files hold it.
template <class Owner, class Type>
struct Field {
    using ValueType = Type;
    std::string_view name;
    Type Owner::*member;
};

template <class Owner, class Type>
Field(const char*, Type Owner::*) -> Field<Owner, Type>;

/// A type with a field table: a static `fields()` that returns a tuple of `Field`s. The table
/// drives copying, loading from JSON, and reading and writing saved records.
template <class T>
concept HasFields = requires {
    T::fields();
};

/// Calls `visit(field)` for each row of T's table, in order.
template <HasFields T, class Visitor>
void forEachField(Visitor&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, T::fields());
}

}  // namespace velmora

/// Declares the field table of `Type` in its public section, each field under its own name:
/// `VELMORA_FIELDS(SpeedLimit, forward, backward)`. Takes up to 64 members, inherited ones too.
#define VELMORA_FIELDS(Type, ...)                                                             \
    static constexpr auto fields() {                                                          \
        return std::tuple{__VA_OPT__(VELMORA_RESCAN(VELMORA_FIELD_ROWS(Type, __VA_ARGS__)))}; \
    }                                                                                         \
    static_assert(true)

/// The same for a type whose table continues that of `Base`.
#define VELMORA_MORE_FIELDS(Type, Base, ...)                                                      \
    static constexpr auto fields() {                                                              \
        return std::tuple_cat(Base::fields(),                                                     \
                              std::tuple{VELMORA_RESCAN(VELMORA_FIELD_ROWS(Type, __VA_ARGS__))}); \
    }                                                                                             \
    static_assert(true)

// The preprocessor cannot recurse, so each rescan unfolds one more row.
#define VELMORA_FIELD_ROWS(Type, member, ...) \
    ::velmora::Field{#member, &Type::member}, \
        __VA_OPT__(VELMORA_NEXT_ROWS VELMORA_PARENS(Type, __VA_ARGS__))
#define VELMORA_NEXT_ROWS() VELMORA_FIELD_ROWS
#define VELMORA_PARENS ()
#define VELMORA_RESCAN(...) VELMORA_RESCAN16(VELMORA_RESCAN16(VELMORA_RESCAN16(__VA_ARGS__)))
#define VELMORA_RESCAN16(...) \
    VELMORA_RESCAN4(VELMORA_RESCAN4(VELMORA_RESCAN4(VELMORA_RESCAN4(__VA_ARGS__))))
#define VELMORA_RESCAN4(...) \
    VELMORA_RESCAN1(VELMORA_RESCAN1(VELMORA_RESCAN1(VELMORA_RESCAN1(__VA_ARGS__))))
#define VELMORA_RESCAN1(...) __VA_ARGS__
