/*
 * Gathers the marked children's positions into one curve and keeps it; when building throws,
 * nothing is kept and the next call tries again.
 */
#include "platform/spline/spline.h"

#include "platform/assets/component_type.h"

namespace velmora {

VELMORA_COMPONENT(Spline);

const SplineCurve& Spline::curve() const {
    if (!measured) {
        std::vector<Vec3> points;
        for (const Ref<Object>& child : object().children()) {
            if (child->name.starts_with("CP")) points.push_back(child->position());
        }
        measured.emplace(points);
    }
    return *measured;
}

}  // namespace velmora
