/*
 * Builds the transforms of a mesh's copies, from parts given in code or read from a list.
 */
#include "platform/graphics/placements.h"

#include "platform/assets/field_reader.h"

namespace velmora {

Placements::Placement Placements::Placement::at(Vec3 position, Quat rotation, Vec3 scale,
                                                Color tint) {
    Mat4 transform = glm::mat4_cast(rotation);
    // Scaling the rotation's columns equals rotation times scale: a copy is stretched along its
    // own axes, then turned, then moved. The position goes in last and stays unscaled.
    for (int axis = 0; axis < 3; ++axis) transform[axis] *= scale[axis];
    transform[3] = Vec4(position, 1);
    return {transform, tint};
}

void readField(const FieldReader& in, Placements& out) {
    std::vector<Placements::Placement> placements;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const FieldReader entry = in.element(i);
        // A part beyond the entry's end keeps its default, so an entry of just a position stands
        // unturned at scale 1.
        const auto partOr = [&](std::size_t index, auto value) {
            if (index < entry.size()) readField(entry.element(index), value);
            return value;
        };
        placements.push_back(Placements::Placement::at(partOr(0, Vec3(0)), partOr(1, kNoRotation),
                                                       partOr(2, Vec3(1)), partOr(3, Color())));
    }
    // Replaced only once the whole list is read; if an entry throws, `out` keeps its former list.
    out = Placements(std::move(placements));
}

}  // namespace velmora
