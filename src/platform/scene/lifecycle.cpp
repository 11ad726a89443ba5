/*
 * Keeps the lists that decide which components are called in a frame, and in what order. `refresh`
 * brings a component in line with its enabled flag and its object's activity, and puts new ones in
 * `starting`; `startNewComponents` moves those on to the update lists, which `update` and
 * `lateUpdate` prune and then walk. Requests for destruction wait for `destroyDue`. A `Ref` in a
 * list turns null once its target is gone.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"

namespace velmora {
namespace {

using Components = std::vector<Ref<Component>>;

struct DoomedObject {
    Ref<Object> object;
    double time;
};

// A count, since assemblies can nest: only the end of the outermost one wakes what was gathered.
int open_assemblies = 0;
Components assembled;
Components starting;
Components updating;
Components late_updating;
/// Joins `late_updating` at the next late updates.
Components late_resuming;
Components doomed_components;
std::vector<DoomedObject> doomed_objects;

void dropAbsent(Components& components) {
    std::erase(components, nullptr);
}

}  // namespace

// The roots are never freed: `Engine` empties them while everything that they use still exists.
Object& Lifecycle::makeRoot(bool active) {
    Object& root = *new Object("");
    root.active_in_hierarchy = active;
    return root;
}

Object& Lifecycle::sceneRoot() {
    static Object& root = makeRoot(true);
    return root;
}

Object& Lifecycle::keptRoot() {
    static Object& root = makeRoot(true);
    return root;
}

Object& Lifecycle::dormantRoot() {
    static Object& root = makeRoot(false);
    return root;
}

// A failure is logged and goes no further, so the other components still get their calls.
void Lifecycle::call(Component& component, void (Component::*callback)(), const char* phase) {
    try {
        (component.*callback)();
    } catch (const std::exception& failure) {
        log::error("{}, {}: {}", component.describe(), phase, failure.what());
    }
}

void Lifecycle::refresh(Component& component) {
    // While a tree is being built, its components are only noted, so that `Awake` finds the whole
    // tree in place. One noted twice does no harm, as the second `refresh` finds nothing changed.
    if (open_assemblies > 0 && !component.awake) {
        assembled.emplace_back(component);
        return;
    }
    // The flag is set before the call, so an `Awake` that leads back here does not run again. On
    // an inactive object the exchange is not reached, which keeps `Awake` for later.
    if (component.owner->activeInHierarchy() && !std::exchange(component.awake, true)) {
        call(component, &Component::Awake, "Awake");
    }
    // Worked out only now, since `Awake` may have disabled the component or deactivated its
    // object.
    const bool active = component.is_enabled && component.owner->activeInHierarchy();
    if (std::exchange(component.is_active, active) == active) return;
    if (!active) return call(component, &Component::OnDisable, "OnDisable");
    if (!component.started) starting.emplace_back(component);
    call(component, &Component::OnEnable, "OnEnable");
}

void Lifecycle::assemble(const std::function<void()>& build) {
    std::exception_ptr failure;
    ++open_assemblies;
    try {
        build();
    } catch (...) {
        failure = std::current_exception();
    }
    // A failed build still gets here, or the count would stay up and later components would never
    // wake.
    if (--open_assemblies == 0) {
        for (const Ref<Component>& component : std::exchange(assembled, {})) {
            if (component) refresh(*component);
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void Lifecycle::startNewComponents() {
    if (starting.empty()) return;
    const auto sortByCreation = [](Components& components) {
        dropAbsent(components);
        std::ranges::sort(components, {}, [](const Ref<Component>& one) { return one->serial; });
    };
    // What a `Start` creates starts in the same frame.
    while (!starting.empty()) {
        sortByCreation(starting);
        for (const Ref<Component>& component : std::exchange(starting, {})) {
            // The order matters: a component that is inactive now keeps `started` unset, so
            // `refresh` lists it again once it is active. One listed twice is started once.
            if (!component->is_active || std::exchange(component->started, true)) continue;
            updating.push_back(component);
            late_updating.push_back(component);
            // Set before `Start`, so that a `setLateUpdating(true)` in there does not list the
            // component twice.
            component->late_listed = true;
            call(*component, &Component::Start, "Start");
        }
    }
    sortByCreation(updating);
    sortByCreation(late_updating);
}

void Lifecycle::update() {
    // The default `Component::Update` clears `wants_update`, so a component without its own is
    // called once and dropped here in the next frame.
    std::erase_if(updating, [](const Ref<Component>& one) { return !one || !one->wants_update; });
    for (const Ref<Component>& component : updating) {
        if (component->is_active) call(*component, &Component::Update, "Update");
    }
}

// A component still listed only needs its flag back. One that has left waits in `late_resuming`,
// as `late_updating` may be being walked. Before its start there is nothing to add, since
// `startNewComponents` will list it.
void Lifecycle::resumeLateUpdates(Component& component) {
    component.wants_late_update = true;
    if (!component.started || std::exchange(component.late_listed, true)) return;
    late_resuming.emplace_back(component);
}

void Lifecycle::lateUpdate() {
    // Also clears `late_listed` on what it removes, without which the component could not join
    // again.
    const auto leaves = [](const Ref<Component>& one) {
        if (!one) return true;
        if (one->wants_late_update) return false;
        one->late_listed = false;
        return true;
    };
    std::erase_if(late_updating, leaves);
    if (!late_resuming.empty()) {
        std::erase_if(late_resuming, leaves);
        const auto by_creation = [](const Ref<Component>& one) { return one->serial; };
        std::ranges::sort(late_resuming, {}, by_creation);
        // Marks where the newcomers begin. Both halves are in order of creation, so a merge is
        // enough: 1, 4, 9 and 3, 7 become 1, 3, 4, 7, 9.
        const auto joined =
            late_updating.insert(late_updating.end(), late_resuming.begin(), late_resuming.end());
        std::ranges::inplace_merge(late_updating, joined, {}, by_creation);
        late_resuming.clear();
    }
    for (const Ref<Component>& component : late_updating) {
        if (component->is_active) call(*component, &Component::LateUpdate, "LateUpdate");
    }
}

void Lifecycle::destroyLater(Ref<Object> object, float delay) {
    if (object) doomed_objects.push_back({object, timing::detail::exactNow() + delay});
}

void Lifecycle::destroyLater(Ref<Component> component) {
    doomed_components.push_back(component);
}

void Lifecycle::destroyDue() {
    // Requests made by callbacks in this loop go to the lists, not to the copy walked here: a
    // component waits for the next call, an object is still met by the loop below.
    for (const Ref<Component>& component : std::exchange(doomed_components, {})) {
        if (!component) continue;
        retire(*component);
        std::erase_if(component->owner->component_list,
                      [doomed = component.get()](const auto& one) { return one.get() == doomed; });
        ++Object::hierarchy_revision;
    }
    for (const DoomedObject& doomed : std::exchange(doomed_objects, {})) {
        if (!doomed.object) continue;
        if (doomed.time <= timing::detail::exactNow()) {
            destroyNow(*doomed.object);
        } else {
            doomed_objects.push_back(doomed);
        }
    }
}

// With `is_enabled` cleared first, a `refresh` during these callbacks cannot activate the
// component again. One that never woke gets no `OnDestroy`.
void Lifecycle::retire(Component& component) {
    component.is_enabled = false;
    if (std::exchange(component.is_active, false)) {
        call(component, &Component::OnDisable, "OnDisable");
    }
    if (component.awake) call(component, &Component::OnDestroy, "OnDestroy");
}

void Lifecycle::destroyNow(Object& object) {
    object.setActive(false);
    for (const Ref<Component>& component : object.componentsInTree<Component>()) retire(*component);
    // Comes last, so the callbacks above run while the tree is still whole.
    object.detach();
}

void Lifecycle::destroyChildren(Object& root) {
    // Repeats because an `OnDestroy` may put new objects under the root.
    while (root.childCount() > 0) {
        // All hear of the end before any is freed, so `OnDestroy` still finds its neighbours.
        const std::vector<Ref<Object>> tops = root.children();
        for (const Ref<Object>& top : tops) top->setActive(false);
        for (const Ref<Object>& top : tops) {
            for (const Ref<Component>& one : top->componentsInTree<Component>()) retire(*one);
        }
        for (const Ref<Object>& top : tops) {
            if (top) top->detach();
        }
    }
}

}  // namespace velmora
