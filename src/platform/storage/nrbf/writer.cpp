/*
 * Builds a message in one growing byte string, with a queue of objects still to be written.
 * Writing an object may put references in the bytes and add their targets to the end of the queue,
 * and `message` runs the queue until it is empty. The first record of a class spells out its
 * members; later ones name that record's id instead. The order of the calls is the order of the
 * bytes, so the values of a record must follow its start in member order.
 */
#include "platform/storage/nrbf/writer.h"

#include <fmt/format.h>

namespace velmora::nrbf {
namespace {

constexpr std::string_view kLibrary =
    "Velmora, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr ObjectId kRootId{1};
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaderArray = -1;
constexpr std::uint8_t kSingleArray = 0;

const MemberType kInteger{BinaryType::Primitive, PrimitiveType::Int32};

}  // namespace

// A list of ints is named as the generic list with `[[System.Int32, mscorlib, ...]]` after it. The
// item's kind decides which library is named.
MemberType listOf(const MemberType& item) {
    const bool is_own = item.kind == BinaryType::Class;
    return {.kind = BinaryType::SystemClass,
            .class_name = fmt::format("{}[[{}, {}]]", kListClass, item.class_name,
                                      is_own ? kLibrary : kSystemLibrary)};
}

std::string Writer::message(WriteObject write_root) {
    put(RecordType::Header);
    for (const std::int32_t number : {kRootId.value, kNoHeaderArray, kMajorVersion, 0}) put(number);
    put(RecordType::Library);
    put(kLibraryId);
    putString(kLibrary);

    // Ids 1 and 2 are taken by the root and the library, so the first queued object or string gets
    // 3.
    last_id = kLibraryId;
    pending.emplace_back(kRootId, std::move(write_root));
    // An entry is removed after its callback has run, not before, because the callback is stored
    // in it. Callbacks append to the queue meanwhile, which in a deque leaves references to the
    // front valid.
    for (; !pending.empty(); pending.pop_front()) pending.front().second(pending.front().first);
    put(RecordType::End);
    return std::move(bytes);
}

void Writer::reference(WriteObject write_object) {
    put(RecordType::Reference);
    put(++last_id);
    pending.emplace_back(ObjectId{last_id}, std::move(write_object));
}

void Writer::beginRecord(ObjectId id, const MemberType& type, const std::vector<Member>& members) {
    // `try_emplace` keeps the id of the first record, so a third record of a class names the first
    // and not the second.
    if (const auto [first, is_new] = first_records.try_emplace(type.class_name, id); !is_new) {
        put(RecordType::ClassWithId);
        put(id);
        put(first->second);
        return;
    }
    const bool is_own = type.kind == BinaryType::Class;
    put(is_own ? RecordType::ClassWithTypes : RecordType::SystemClassWithTypes);
    put(id);
    putString(type.class_name);
    put(static_cast<std::int32_t>(members.size()));
    for (const Member& member : members) putString(member.name);
    // All kinds come before any details, as `Parser::readLayout` expects.
    for (const Member& member : members) put(member.type.kind);
    for (const Member& member : members) putTypeDetails(member.type);
    if (is_own) put(kLibraryId);
}

void Writer::list(ObjectId id, const MemberType& item, std::int32_t count,
                  std::function<void()> write_items) {
    const MemberType array = item.kind == BinaryType::Primitive
                                 ? MemberType{BinaryType::PrimitiveArray, item.primitive}
                                 : MemberType{item.kind, {}, item.class_name + "[]"};
    beginRecord(id, listOf(item),
                {{std::string(kListItems), array},
                 {std::string(kListSize), kInteger},
                 {std::string(kListVersion), kInteger}});
    // The callback runs after `list` has returned, so the item type, the count and `write_items`
    // are captured by value.
    reference([this, item, count, write_items = std::move(write_items)](ObjectId array_id) {
        beginArray(array_id, item, count);
        write_items();
    });
    // The version counts a list's changes: one for each item added.
    put(count);
    put(count);
}

void Writer::beginArray(ObjectId id, const MemberType& item, std::int32_t count) {
    if (item.kind == BinaryType::Primitive) {
        put(RecordType::PrimitiveArray);
        put(id);
        put(count);
    } else {
        put(RecordType::Array);
        put(id);
        put(kSingleArray);
        // The rank: one dimension, whose length follows.
        put<std::int32_t>(1);
        put(count);
        put(item.kind);
    }
    // Both branches end with the item's details. For a primitive array these are just the
    // primitive type, as its record type already implies the kind.
    putTypeDetails(item);
}

void Writer::enumerator(const MemberType& type, std::int32_t number) {
    // An id below zero marks a value that nothing can refer to.
    beginRecord({-++last_id}, type, {{std::string(kEnumValue), kInteger}});
    put(number);
}

void Writer::value(const std::string& text) {
    put(RecordType::String);
    // A string is written in place and not queued, but it still uses up an id.
    put(++last_id);
    putString(text);
}

void Writer::value(DateTime date) {
    // The ticks must stay below bit 62, or they would run into the kind. `readDate` splits the two
    // again.
    put(static_cast<std::uint64_t>(date.since_year_one.count()) |
        static_cast<std::uint64_t>(date.kind) << kDateTickBits);
}

void Writer::putString(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= kMoreLength; length >>= kLengthBits) {
        // The cast keeps the low eight bits: 300 is written as 0xAC, then 0x02.
        put(static_cast<std::uint8_t>(length | kMoreLength));
    }
    put(static_cast<std::uint8_t>(length));
    bytes += text;
}

void Writer::putTypeDetails(const MemberType& type) {
    using enum BinaryType;
    if (type.kind == Primitive || type.kind == PrimitiveArray) put(type.primitive);
    if (type.kind == SystemClass || type.kind == Class) putString(type.class_name);
    if (type.kind == Class) put(kLibraryId);
}

}  // namespace velmora::nrbf
