#pragma once

#include "platform/storage/base64.h"
#include "platform/storage/nrbf/records.h"

/// Saved records as Base64 text, the form in which the preferences hold them.
namespace velmora::SerializationTarnwick {

template <nrbf::SavedRecord T>
std::string Serialize(const T& record) {
    return base64::encode(nrbf::encode(record));
}

/// Throws for text that is not such a record.
template <nrbf::SavedRecord T>
T DeSerialize(std::string_view text) {
    return nrbf::decode<T>(base64::decode(text));
}

}  // namespace velmora::SerializationTarnwick
