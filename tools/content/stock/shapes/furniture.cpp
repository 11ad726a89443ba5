/*
 * Makes the inside of a cab or coach from its hull, and the seats to put in it. The room starts as
 * the near mesh of the hull, gets its marks and frames, has the openings cut out and is turned
 * inside out at the end. Those steps work on the same mesh and depend on their order.
 */
#include "content/stock/shapes/furniture.h"

namespace velmora {

MeshBuilder roomWithin(const Hull& hull, const std::vector<Mark>& marks,
                       const std::vector<Stencil>& openings, Color frame) {
    constexpr float kFrameWidth = 0.016f;
    constexpr float kFrameLift = 0.008f;
    constexpr float kWallThickness = 0.025f;
    MeshBuilder room = hull.mesh(Detail::Near);
    // Marks are lifted along the normals, so those must point into the room while its faces still
    // look outwards, where the stencils find them.
    const auto flipNormals = [](ModelVertex& vertex) { vertex.normal = -vertex.normal; };
    room.edit(flipNormals);
    MeshBuilder lining = paintMarks(room, marks, Detail::Near);
    MeshBuilder rims;
    // Frames are traced on the bare room and gathered apart, so that none is laid on another. They
    // join the room before the cutting, which then sees marks and frames as well as walls.
    for (const Stencil& opening : openings) {
        lining.append(traced(room, opening.grown(kFrameWidth), frame, kFrameLift));
    }
    room.append(lining);
    for (const Stencil& opening : openings) {
        rims.append(cutOut(room, opening, -kWallThickness, frame));
    }
    // The rims join after this flip, so their normals are left as `cutOut` made them, but before
    // the room is turned inside out, so they turn with the rest.
    room.edit(flipNormals);
    room.append(rims);
    room.turnInsideOut();
    return room;
}

void addSeat(MeshBuilder& mesh, float width, Color cloth, Color headrest) {
    const Outline side{{-0.27f, 0.15f},  {-0.28f, 0.2f}, {-0.25f, 0.23f}, {-0.07f, 0.215f},
                       {-0.025f, 0.55f}, {0, 0.585f},    {0.025f, 0.56f}, {0, 0.15f}};
    mesh.block({-width * 0.3f, 0, -0.2f}, {width * 0.3f, 0.15f, -0.04f}, stock::kUnderframe);
    mesh.beam({0, 0.45f, -0.042f}, {0, 0.555f, -0.03f}, {width * 0.7f, 0.025f}, headrest);
    // The outline's x runs from the front of the cushion to the back, and the quarter turn lays it
    // along z. The block and the headrest are given in the seat's own axes, so they come before
    // it.
    const auto across = mesh.at(placed({}, -90));
    mesh.prism(side, -width / 2, width / 2, {.color = cloth, .smooth_below = 60});
}

}  // namespace velmora
