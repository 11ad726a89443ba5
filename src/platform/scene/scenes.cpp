/*
 * Builds scenes by index: `load` only records a request, and `loadRequested` later clears the old
 * scene and runs the registered builder.
 */
#include "platform/scene/scenes.h"

#include <map>
#include <optional>
#include <utility>

#include "platform/base/log.h"
#include "platform/scene/lifecycle.h"

namespace velmora::scenes {
namespace {

std::optional<int> requested;
int loaded = -1;
int loads = 0;

// Made on first use, so registrations at namespace scope elsewhere can run before this file's
// globals are set up.
std::map<int, std::function<void()>>& builders() {
    static std::map<int, std::function<void()>> by_index;
    return by_index;
}

}  // namespace

Registration::Registration(int index, std::function<void()> build) {
    builders()[index] = std::move(build);
}

void load(int index) {
    requested = index;
}

int current() {
    return loaded;
}

int loadCount() {
    return loads;
}

void detail::loadRequested() {
    if (!requested) return;
    // Cleared before building, so a load requested by the builder stays for the next call.
    const int index = *std::exchange(requested, std::nullopt);
    const auto builder = builders().find(index);
    if (builder == builders().end()) return log::error("there is no scene {}", index);

    Lifecycle::destroyChildren(Lifecycle::sceneRoot());
    loaded = index;
    ++loads;
    log::guarded("building a scene", [&] { Lifecycle::assemble(builder->second); });
}

}  // namespace velmora::scenes
