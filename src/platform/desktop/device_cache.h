#pragma once

#include <memory>
#include <unordered_map>

namespace velmora {

/// The device's copies of shared, unchanging things (meshes, textures, sounds). Each is made at
/// its first use and dropped by the first `sweep` after its source has gone.
template <class Source, class Copy>
class DeviceCache {
public:
    const Copy& of(const Source& source) {
        auto found = entries.find(&source);
        // A new source may have been given the address of one that has gone.
        if (found != entries.end() && found->second.source.expired()) {
            entries.erase(found);
            found = entries.end();
        }
        if (found == entries.end()) found = entries.try_emplace(&source, source).first;
        return found->second.copy;
    }

    void sweep() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        explicit Entry(const Source& original)
            : source(original.shared_from_this()), copy(original) {}

        std::weak_ptr<const Source> source;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> entries;
};

}  // namespace velmora
