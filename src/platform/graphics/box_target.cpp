/*
 * Finds the nearest box along a ray, and tells whether a point is in a box, by taking the ray or
 * point into the space of the box's object, where the box lies along the axes.
 */
#include "platform/graphics/box_target.h"

#include "platform/assets/component_type.h"

namespace velmora {

VELMORA_COMPONENT(BoxTarget);

Ref<Object> BoxTarget::firstHitBy(const Ray& ray) {
    Ref<Object> nearest;
    float shortest = std::numeric_limits<float>::max();
    for (const BoxTarget* target : Roster<BoxTarget>::all()) {
        const Mat4 to_local = glm::inverse(target->object().worldMatrix());
        // The direction is not normalized again, so distances compare across scaled objects: at
        // scale 2, a box 10 away is 5 away locally, but the direction is halved too, which still
        // gives 10.
        const Ray local{to_local * Vec4(ray.origin, 1), to_local * Vec4(ray.direction, 0)};
        const auto distance = Bounds::around(target->center, target->size).hitBy(local);
        if (distance && *distance < shortest) {
            shortest = *distance;
            nearest = target->object();
        }
    }
    return nearest;
}

bool BoxTarget::contains(Vec3 world_point) const {
    return Bounds::around(center, size).contains(object().toLocal(world_point));
}

}  // namespace velmora
