#pragma once

#include <functional>

/// Scenes by index. A load destroys every object that was not kept across scenes.
namespace velmora::scenes {

/// Names the builder of a scene. Define one at namespace scope beside the builder.
struct Registration {
    Registration(int index, std::function<void()> build);
};

/// Takes effect at the end of the frame, so the caller runs on in the old scene.
void load(int index);
/// -1 before the first load.
int current();
/// How many loads have taken effect, a reload of the same scene included.
int loadCount();

namespace detail {
void loadRequested();
}

}  // namespace velmora::scenes
