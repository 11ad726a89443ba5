#pragma once

#include <utility>
#include <vector>

namespace velmora {

/// Puts the smallest keys first by the career's exchange rule: for every position p and every
/// position q, the entries change places when the key at p is smaller than the key at q. Entries
/// whose keys are equal are never exchanged with each other.
template <class Entry, class Key>
void exchangeOrder(std::vector<Entry>& entries, Key key) {
    for (std::size_t p = 0; p < entries.size(); ++p) {
        for (std::size_t q = 0; q < entries.size(); ++q) {
            if (key(entries[p]) < key(entries[q])) std::swap(entries[p], entries[q]);
        }
    }
}

}  // namespace velmora
