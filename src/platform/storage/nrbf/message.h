#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/storage/nrbf/format.h"

namespace velmora::nrbf {

/// The name and members that the records of one class share.
struct ClassLayout {
    std::string name;
    std::vector<Member> members;
};

/// One class record of a message.
struct Record {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values;

    /// Null when the record has no such member.
    Value member(std::string_view name) const;
};

/// A parsed message: plain values under their names, with no type of the program built yet.
/// Parsing and every lookup throw `FormatError` when the bytes hold something else.
class Message {
public:
    using Object = std::variant<std::string, std::vector<Value>, Record>;

    /// Time, memory and nesting stay in proportion to the size of `bytes`, whatever they claim.
    explicit Message(std::string_view bytes);

    Value root() const { return root_id; }
    const std::string& text(const Value& value) const;
    const Record& record(const Value& value, std::string_view class_name) const;
    /// The items of a generic list, without its spare capacity.
    std::span<const Value> list(const Value& value) const;

private:
    template <class Kind>
    const Kind& object(const Value& value) const;

    ObjectId root_id;
    std::map<std::int32_t, Object> objects;
};

template <class T>
T primitive(const Value& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw FormatError("a member has the wrong type");
}

}  // namespace velmora::nrbf
