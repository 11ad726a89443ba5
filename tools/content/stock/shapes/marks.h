#pragma once

#include "content/frame/description.h"
#include "content/stock/shapes/stencil.h"
#include "content/stock/shapes/stock_measures.h"

namespace velmora {

/// Something flat on a body: a patch of livery, a window, a grille or a lamp.
struct Mark {
    enum class Kind {
        Paint,
        /// Paint that is too small to be seen from afar.
        Trim,
        /// A pane that stays dark at night, in a frame of the mark's colour.
        Glass,
        /// The same, but lit at night.
        Window,
        Grille,
        /// A panel with a seam round it.
        Hatch,
        Headlamp,
    };

    Kind kind = Kind::Paint;
    Stencil stencil;
    Color color = stock::kBlack;
    /// It is a rectangle with rounded corners, which only show from near.
    bool rounded = false;
};

/// The "marks" of a hull's entry, with their repeats and twins spelt out.
std::vector<Mark> readMarks(const Description& hull);

/// The marks as they lie on `surface`, later ones over earlier ones.
MeshBuilder paintMarks(const MeshBuilder& surface, const std::vector<Mark>& marks, Detail detail);

/// What shines of the headlamps on the front of `surface`, a mesh for each.
std::vector<MeshBuilder> headlampGlows(const MeshBuilder& surface, const std::vector<Mark>& marks);

}  // namespace velmora
