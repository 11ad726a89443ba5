#pragma once

#include <vector>

namespace velmora {

/// The active components of one type, for an engine part that visits them every frame. They join
/// in `OnEnable` and leave in `OnDisable`.
template <class T>
class Roster {
public:
    static void join(T& member) { members.push_back(&member); }
    static void leave(T& member) { std::erase(members, &member); }
    /// In the order of joining.
    static const std::vector<T*>& all() { return members; }

private:
    static inline std::vector<T*> members;
};

}  // namespace velmora
