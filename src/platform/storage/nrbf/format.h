#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/date_time.h"

/// The vocabulary of MS-NRBF, the binary object format of the save files.
namespace velmora::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie");

/// The bytes are not a message, or not one of the record that was asked for.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithTypes = 4,
    ClassWithTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The declared type of a member or of an array's items.
struct MemberType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive{};  ///< Of a primitive or an array of them.
    std::string class_name;     ///< Of a class.
};

struct Member {
    std::string name;
    MemberType type;
};

/// A string, array or class record of the same message.
struct ObjectId {
    std::int32_t value = 0;
};

/// A primitive of a type that no saved record uses.
struct OtherPrimitive {};

/// What a member or an array item holds; `std::monostate` is null.
using Value = std::variant<std::monostate, bool, std::int32_t, float, TimeSpan, DateTime,
                           OtherPrimitive, ObjectId>;

inline constexpr std::int32_t kMajorVersion = 1;
/// A date is its ticks, with its kind in the bits above them.
inline constexpr int kDateTickBits = 62;
/// A string's length comes seven bits to a byte, the top bit saying that more follow.
inline constexpr int kLengthBits = 7;
inline constexpr std::uint8_t kMoreLength = 1 << kLengthBits;

inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";
inline constexpr std::string_view kEnumValue = "value__";

}  // namespace velmora::nrbf
