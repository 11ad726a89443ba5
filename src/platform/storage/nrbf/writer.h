#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "platform/storage/nrbf/format.h"

namespace velmora::nrbf {

/// The type of a generic list of `item`s.
MemberType listOf(const MemberType& item);

/// Writes one message. Objects come breadth first: a member refers to its object, which is
/// written once those before it are.
class Writer {
public:
    using WriteObject = std::function<void(ObjectId)>;

    /// The whole message whose root is the object that `write_root` writes.
    std::string message(WriteObject write_root);

    /// Writes a reference, and has `write_object` write its target later.
    void reference(WriteObject write_object);
    /// Starts a class record; a value for each member must follow.
    void beginRecord(ObjectId id, const MemberType& type, const std::vector<Member>& members);
    /// Writes a generic list; `write_items` is called later to write its `count` values.
    void list(ObjectId id, const MemberType& item, std::int32_t count,
              std::function<void()> write_items);

    void enumerator(const MemberType& type, std::int32_t number);
    void value(const std::string& text);
    void value(bool flag) { put<std::uint8_t>(flag); }
    void value(std::int32_t number) { put(number); }
    void value(float number) { put(number); }
    void value(TimeSpan span) { put(span.count()); }
    void value(DateTime date);

private:
    template <class T>
    void put(T number) {
        bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    void putString(std::string_view text);
    void putTypeDetails(const MemberType& type);
    void beginArray(ObjectId id, const MemberType& item, std::int32_t count);

    std::string bytes;
    std::int32_t last_id = 0;
    std::deque<std::pair<ObjectId, WriteObject>> pending;
    /// The first record of each class, which later ones name in place of listing their members.
    std::map<std::string, ObjectId> first_records;
};

}  // namespace velmora::nrbf
