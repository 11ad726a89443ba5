#pragma once

#include "content/frame/description.h"
#include "content/kit/mesh_builder.h"
#include "content/stock/shapes/stock_measures.h"

namespace velmora {

/// The "fittings" of an entry: what stands out from a body, such as tanks, fans and handrails.
MeshBuilder fittingsOf(const Description& entry, Detail detail);

/// A ribbed insulator that stands on `foot`.
void addInsulator(MeshBuilder& mesh, Vec3 foot, float height);
/// A thin bar through the points.
void addRail(MeshBuilder& mesh, const std::vector<Vec3>& points, float radius, Color color);

}  // namespace velmora
