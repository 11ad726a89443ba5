/*
 * Passes a component's requests on to the code that carries them out: `Lifecycle` for activity,
 * late updates and destruction, `detail` for routines.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/base/log.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object.h"

namespace velmora {

Component::~Component() {
    detail::stopRoutinesOf(*this);
}

void Component::stopRoutines() {
    ++routine_epoch;
    detail::stopRoutinesOf(*this);
}

const std::string& Component::name() const {
    return owner->name;
}

std::string Component::describe() const {
    const char* mangled = typeid(*this).name();
    // The readable name is allocated with malloc, hence `std::free`. It is null on failure, and
    // then the mangled name serves.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    return fmt::format("{} on \"{}\"", readable ? readable.get() : mangled, name());
}

void Component::setEnabled(bool enable) {
    // Setting the value it already has makes no callbacks.
    if (std::exchange(is_enabled, enable) != enable) Lifecycle::refresh(*this);
}

void Component::setLateUpdating(bool wanted) {
    if (wanted) {
        Lifecycle::resumeLateUpdates(*this);
    } else {
        // Leaves the list itself alone, as `Lifecycle::lateUpdate` may be walking it; the next
        // late updates drop the component.
        wants_late_update = false;
    }
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (owner->activeInHierarchy()) return detail::startRoutine(*this, std::move(routine));
    log::warning("{} is inactive and cannot start a routine", describe());
    return {};
}

void destroy(Ref<Component> component) {
    Lifecycle::destroyLater(component);
}

}  // namespace velmora
