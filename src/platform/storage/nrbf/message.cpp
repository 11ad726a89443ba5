/*
 * Turns the bytes of one message into a table of objects by id, then answers typed lookups on it.
 * The parser walks the bytes once, front to back: the record type picks a reader, and an object
 * met inside another goes into the table under its own id, while its place in the parent holds
 * just that id. References are not followed during parsing, so they may point forwards; a lookup
 * follows them and throws when the target is absent or of another kind. Values draw on one budget
 * set from the input's size, and nesting is capped.
 */
#include "platform/storage/nrbf/message.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace velmora::nrbf {
namespace {

// Nested objects are read by recursion, so this bounds the stack that a message can use.
constexpr int kMaxDepth = 32;
// Five bytes of seven bits carry 35 bits, enough for a 32-bit length.
constexpr int kMaxLengthBytes = 5;
// A run of nulls takes a few bytes however long it is, and a list that was once long keeps its
// spare capacity as such a run.
constexpr std::size_t kSpareValues = 4096;
constexpr std::int64_t kLastDateTicks = 3'155'378'975'999'999'999;

enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular };

/// Reads the records of one message into a table of objects.
class Parser {
public:
    Parser(std::string_view bytes, std::map<std::int32_t, Message::Object>& objects)
        : rest(bytes), values_left(bytes.size() + kSpareValues), objects(objects) {}

    /// Returns the root.
    ObjectId parse() {
        // The header is the record type and four integers: the root's id, a header id that is not
        // used here, and the major and minor versions.
        if (read<RecordType>() != RecordType::Header) throw FormatError("no message header");
        const ObjectId root{read<std::int32_t>()};
        read<std::int32_t>();
        if (read<std::int32_t>() != kMajorVersion || read<std::int32_t>() != 0) {
            throw FormatError("unknown format version");
        }
        // Top-level objects start at depth 0. A type byte outside the enumeration is not caught
        // here but by the default case of `readContent`.
        for (RecordType type; (type = nextRecordType()) != RecordType::End;) readObject(type, 0);
        return root;
    }

private:
    // Reading goes through here, directly or by way of `read`, so this one check keeps the parser
    // inside the input.
    std::string_view take(std::size_t count) {
        if (count > rest.size()) throw FormatError("the message is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T read() {
        T value;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

    // A count is refused before anything is allocated for it. The sign is tested first, since a
    // negative number would turn into a huge unsigned one.
    std::size_t readCount() {
        const auto count = read<std::int32_t>();
        if (count < 0 || static_cast<std::size_t>(count) > values_left) {
            throw FormatError("a length does not fit the message");
        }
        return static_cast<std::size_t>(count);
    }

    std::string readString() {
        std::size_t length = 0;
        for (int i = 0; i < kMaxLengthBytes; ++i) {
            const auto byte = read<std::uint8_t>();
            // The lowest seven bits come first: the bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
            length |= static_cast<std::size_t>(byte & ~kMoreLength) << (kLengthBits * i);
            if (!(byte & kMoreLength)) return std::string(take(length));
        }
        throw FormatError("a string's length has no end");
    }

    DateTime readDate() {
        const auto bits = read<std::uint64_t>();
        const auto ticks = static_cast<std::int64_t>(bits & ((1ULL << kDateTickBits) - 1));
        if (ticks > kLastDateTicks) throw FormatError("a date is out of range");
        // The fourth kind is a local time in the hour that occurs twice in autumn.
        const auto kind = static_cast<DateTime::Kind>(bits >> kDateTickBits);
        return {TimeSpan(ticks), std::min(kind, DateTime::Kind::Local)};
    }

    Value readPrimitive(PrimitiveType type) {
        using enum PrimitiveType;
        switch (type) {
            case Boolean: return read<std::uint8_t>() != 0;
            case Int32: return read<std::int32_t>();
            case Single: return read<float>();
            case TimeSpan: return velmora::TimeSpan(read<std::int64_t>());
            case DateTime: return readDate();
            case Byte:
            case SByte: read<std::uint8_t>(); break;
            case Int16:
            case UInt16: read<std::uint16_t>(); break;
            case UInt32: read<std::uint32_t>(); break;
            case Double:
            case Int64:
            case UInt64: read<std::uint64_t>(); break;
            case Decimal: readString(); break;
            // The leading one bits of the first UTF-8 byte tell how long the character is: 0xE2
            // has three, so two more bytes follow. An ASCII byte has none, and the -1 is raised to
            // 0.
            case Char: take(std::max(std::countl_one(read<std::uint8_t>()) - 1, 0)); break;
            default: throw FormatError("unknown primitive type");
        }
        // The bytes above were still consumed, since the next value starts right after them.
        return OtherPrimitive{};
    }

    /// Passes over library records: a class is known by its name alone.
    RecordType nextRecordType() {
        for (;;) {
            const auto type = read<RecordType>();
            if (type != RecordType::Library) return type;
            read<std::int32_t>();
            readString();
        }
    }

    MemberType readTypeDetails(BinaryType kind) {
        MemberType type{kind};
        switch (kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: type.primitive = read<PrimitiveType>(); break;
            case BinaryType::SystemClass: type.class_name = readString(); break;
            case BinaryType::Class:
                type.class_name = readString();
                read<std::int32_t>();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: throw FormatError("unknown member type");
        }
        return type;
    }

    std::shared_ptr<const ClassLayout> readLayout(RecordType type) {
        if (type == RecordType::ClassWithId) {
            // The id is that of an earlier record of the class, whose layout is shared rather than
            // copied.
            const auto known = layouts.find(read<std::int32_t>());
            if (known == layouts.end()) throw FormatError("a record names an unknown class");
            return known->second;
        }
        auto layout = std::make_shared<ClassLayout>();
        layout->name = readString();
        for (std::size_t left = readCount(); left > 0; --left) {
            layout->members.push_back({readString()});
        }
        // The message lists the names, then the kinds, then the details of the kinds that have
        // any, so these loops cannot be merged.
        for (Member& member : layout->members) member.type.kind = read<BinaryType>();
        for (Member& member : layout->members) member.type = readTypeDetails(member.type.kind);
        if (type == RecordType::ClassWithTypes) read<std::int32_t>();
        return layout;
    }

    /// Reads `count` values, the one at index i being of the type `type_at(i)`.
    template <class TypeAt>
    std::vector<Value> readValues(std::size_t count, TypeAt type_at, int depth) {
        // The test comes before the subtraction, which would otherwise wrap around. The budget is
        // never refilled, so many arrays together cannot claim more than one could.
        if (count > values_left) throw FormatError("a length does not fit the message");
        values_left -= count;
        std::vector<Value> values;
        // One record may add several values, so the loop goes by the size reached and not by a
        // counter. With a count of 10, two values and a null run of 8 end it after three records.
        while (values.size() < count) {
            const MemberType& type = type_at(values.size());
            if (type.kind == BinaryType::Primitive) {
                values.push_back(readPrimitive(type.primitive));
            } else {
                appendFromRecord(values, depth);
            }
        }
        if (values.size() > count) throw FormatError("a run of nulls is too long");
        return values;
    }

    void appendFromRecord(std::vector<Value>& values, int depth) {
        switch (const RecordType type = nextRecordType()) {
            case RecordType::Null: values.emplace_back(); break;
            case RecordType::ShortNullRun:
                // New elements of a `Value` vector are `std::monostate`, that is, null. This run
                // adds at most 255; the longer one below is held to the budget by `readCount`.
                values.resize(values.size() + read<std::uint8_t>());
                break;
            case RecordType::NullRun: values.resize(values.size() + readCount()); break;
            case RecordType::Reference: values.push_back(ObjectId{read<std::int32_t>()}); break;
            case RecordType::TypedPrimitive:
                values.push_back(readPrimitive(read<PrimitiveType>()));
                break;
            // An object written in place enters the table too, and the value keeps just its id, as
            // if it had been a reference.
            default: values.push_back(readObject(type, depth + 1));
        }
    }

    Record readRecord(RecordType type, std::int32_t id, int depth) {
        // The layout is registered before the values are read, because a record nested among them
        // may already name this one as its class. The right side is evaluated first, so a record
        // that names itself finds no entry and is refused.
        const auto layout = layouts[id] = readLayout(type);
        const auto type_at = [&](std::size_t i) -> auto& {
            return layout->members[i].type;
        };
        return {layout, readValues(layout->members.size(), type_at, depth)};
    }

    std::size_t readArrayExtent() {
        if (read<ArrayShape>() > ArrayShape::Rectangular) throw FormatError("unknown array shape");
        std::size_t count = 1;
        for (std::size_t rank = readCount(); rank > 0; --rank) {
            // The product is capped at one more than the budget, which keeps it from overflowing
            // and still makes `readValues` refuse it. With 5000 values left, 100 by 100 becomes
            // 5001.
            count = std::min(count * readCount(), values_left + 1);
        }
        return count;
    }

    std::vector<Value> readArray(RecordType type, int depth) {
        const std::size_t count = type == RecordType::Array ? readArrayExtent() : readCount();
        // Object and string arrays carry no item type. They keep the default kind, `Object`, so
        // each item is read from a record.
        MemberType item;
        if (type == RecordType::Array) item = readTypeDetails(read<BinaryType>());
        // This record gives the primitive type without a kind byte before it, so the kind is
        // supplied here.
        if (type == RecordType::PrimitiveArray) item = readTypeDetails(BinaryType::Primitive);
        const auto type_at = [&](std::size_t) -> auto& {
            return item;
        };
        return readValues(count, type_at, depth);
    }

    Message::Object readContent(RecordType type, std::int32_t id, int depth) {
        switch (type) {
            case RecordType::String: return readString();
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithTypes:
            case RecordType::ClassWithTypes: return readRecord(type, id, depth);
            case RecordType::Array:
            case RecordType::PrimitiveArray:
            case RecordType::ObjectArray:
            case RecordType::StringArray: return readArray(type, depth);
            default: throw FormatError("unexpected record type");
        }
    }

    ObjectId readObject(RecordType type, int depth) {
        if (depth > kMaxDepth) throw FormatError("records are nested too deeply");
        const auto id = read<std::int32_t>();
        // The content is read first, so nested objects enter the table before the one that holds
        // them. `emplace` leaves an existing entry alone, and a repeated id throws.
        if (!objects.emplace(id, readContent(type, id, depth)).second) {
            throw FormatError("two objects share an id");
        }
        return {id};
    }

    std::string_view rest;
    // How many more values the message may still hold, nulls included.
    std::size_t values_left;
    // Layouts by the id of the record that gave or reused them, so a later record may name any of
    // these.
    std::map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts;
    std::map<std::int32_t, Message::Object>& objects;
};

}  // namespace

Value Record::member(std::string_view name) const {
    const auto found = std::ranges::find(layout->members, name, &Member::name);
    // Names and values share their indexes, since `readRecord` reads one value for each member of
    // the layout.
    return found == layout->members.end() ? Value{} : values[found - layout->members.begin()];
}

// Strings and values are copied out, so `bytes` need not outlive this call.
Message::Message(std::string_view bytes) {
    root_id = Parser(bytes, objects).parse();
}

template <class Kind>
const Kind& Message::object(const Value& value) const {
    // A null is no `ObjectId`, so it throws here too; callers that accept null must test for it
    // first.
    const auto found = objects.find(primitive<ObjectId>(value).value);
    if (found == objects.end()) throw FormatError("a reference leads nowhere");
    if (const Kind* held = std::get_if<Kind>(&found->second)) return *held;
    throw FormatError("a member has the wrong type");
}

const std::string& Message::text(const Value& value) const {
    return object<std::string>(value);
}

const Record& Message::record(const Value& value, std::string_view class_name) const {
    const Record& found = object<Record>(value);
    // A generic class has its arguments, with their library names, after a bracket.
    const std::string_view name = found.layout->name;
    // Without a bracket, `find` gives `npos` and the whole name is compared.
    if (name.substr(0, name.find('[')) != class_name) {
        throw FormatError(fmt::format("a record is not a {}", class_name));
    }
    return found;
}

std::span<const Value> Message::list(const Value& value) const {
    const Record& list = record(value, kListClass);
    const std::span items(object<std::vector<Value>>(list.member(kListItems)));
    const auto size = primitive<std::int32_t>(list.member(kListSize));
    if (size < 0 || size > std::ssize(items)) throw FormatError("a list is longer than its items");
    // The span points into this message and must not outlive it. A list with 3 items in an array
    // of 4 yields the first 3.
    return items.first(static_cast<std::size_t>(size));
}

}  // namespace velmora::nrbf
