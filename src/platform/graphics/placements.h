#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/math.h"

namespace velmora {

class FieldReader;

/// Where the copies of a mesh stand, in the space of their renderer. Copies of the list share it.
class Placements {
public:
    struct Placement {
        Mat4 transform{1};
        Color tint;

        static Placement at(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3(1),
                            Color tint = {});
    };

    Placements() = default;
    explicit Placements(std::vector<Placement> placements)
        : shared(std::make_shared<std::vector<Placement>>(std::move(placements))) {}

    std::span<const Placement> all() const { return shared ? *shared : std::span<Placement>(); }

private:
    std::shared_ptr<std::vector<Placement>> shared;
};

/// A list of [position, rotation, scale, tint]; each entry may end after any of them.
void readField(const FieldReader& in, Placements& out);

}  // namespace velmora
