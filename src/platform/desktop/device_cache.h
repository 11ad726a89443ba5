#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/base/log.h"

namespace velmora {

/// The device's copies of shared, unchanging things (meshes, textures, sounds). Each is made at
/// its first use and dropped by the first `sweep` after its source has gone, or by `dropUnused`
/// once it goes unused. A copy that cannot be made is logged once and left out for as long as its
/// source lives: it is not tried again.
template <class Source, class Copy>
class DeviceCache {
public:
    /// Absent when the copy could not be made.
    const Copy* of(const Source& source) {
        auto found = entries.find(&source);
        // A new source may have been given the address of one that has gone.
        if (found != entries.end() && found->second.source.expired()) {
            entries.erase(found);
            found = entries.end();
        }
        if (found == entries.end()) found = entries.try_emplace(&source, source).first;
        found->second.used = true;
        return found->second.copy ? &*found->second.copy : nullptr;
    }

    /// Copies made and kept, with the sources whose copy failed.
    std::size_t size() const { return entries.size(); }

    void sweep() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

    /// Also drops the copies that nobody has asked for since the last call, though their sources
    /// live on: the copy is made again if one is asked for later.
    void dropUnused() {
        sweep();
        std::erase_if(entries,
                      [](const auto& entry) { return entry.second.copy && !entry.second.used; });
        for (auto& [source, entry] : entries) entry.used = false;
    }

private:
    struct Entry {
        explicit Entry(const Source& original) : source(original.shared_from_this()) {
            try {
                copy.emplace(original);
            } catch (const std::exception& failure) {
                log::error("left out of the picture: {}", failure.what());
            }
        }

        std::weak_ptr<const Source> source;
        std::optional<Copy> copy;
        bool used = false;
    };

    std::unordered_map<const Source*, Entry> entries;
};

}  // namespace velmora
