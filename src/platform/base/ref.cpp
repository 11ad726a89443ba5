/*
 * Gives each entity a slot and tells the slot's successive users apart by a generation. Destroying
 * an entity raises the generation, so handles to it stop matching before the slot is used again.
 */
#include "platform/base/ref.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

constexpr std::uint32_t kFirstGeneration = 1;

struct Slots {
    // Starts with slot 0 at generation 1; an empty Ref holds generation 0 there, so it reads as
    // absent.
    std::vector<std::uint32_t> generations{kFirstGeneration};
    std::vector<std::uint32_t> unused;
};

// Never destroyed: static registries may still test their handles while the program exits.
Slots& slots() {
    static Slots& all = *new Slots;
    return all;
}

}  // namespace

// Lets an empty Ref be tested before the first entity exists.
constinit const std::uint32_t* detail::generations = &kFirstGeneration;

void detail::throwAbsent(const char* where) {
    const std::string_view signature = where;
    // The signature ends with the template argument in brackets, which names the handle's type.
    throw std::runtime_error("use of an absent handle " +
                             std::string(signature.substr(signature.rfind('['))));
}

Entity::Entity() {
    Slots& all = slots();
    if (all.unused.empty()) {
        slot = static_cast<std::uint32_t>(all.generations.size());
        all.generations.push_back(kFirstGeneration);
        // Growing may move the array, so the pointer that every Ref reads through is set again.
        detail::generations = all.generations.data();
    } else {
        slot = all.unused.back();
        all.unused.pop_back();
    }
}

Entity::~Entity() {
    ++slots().generations[slot];
    slots().unused.push_back(slot);
}

}  // namespace velmora
