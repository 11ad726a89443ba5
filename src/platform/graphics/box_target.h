#pragma once

#include "platform/graphics/bounds.h"
#include "platform/scene/rostered.h"

namespace velmora {

/// An unseen box in its object's space, for rays to hit or to mark out a zone.
class BoxTarget : public Rostered<BoxTarget> {
public:
    Vec3 center{0};
    Vec3 size{1};

    VELMORA_FIELDS(BoxTarget, center, size);

    /// The object of the nearest enabled box along the ray, or absent.
    static Ref<Object> firstHitBy(const Ray& ray);

    /// Whether the point is in the box itself, however it is turned.
    bool contains(Vec3 world_point) const;
};

}  // namespace velmora
