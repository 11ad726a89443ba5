#pragma once

#include "content/stock/model_shelf.h"
#include "content/stock/shapes/hull.h"
#include "content/stock/shapes/stencil.h"

namespace velmora {

/// The wipers of a locomotive, on its body and before its cab, and the one clip that moves them
/// all. It lives while the template is written.
class Wipers {
public:
    explicit Wipers(ModelShelf& shelf) : shelf(shelf) {}

    /// Hangs a wiper under a pane in the front of `hull`. `holder` is the child of the animated
    /// object that is named `holder_name`.
    void add(TemplateNode& holder, const std::string& holder_name, const Hull& hull,
             const Stencil& pane);
    /// Makes `body`, which stays active in every view, the animated object.
    void animate(TemplateNode& body) const;

private:
    ModelShelf& shelf;
    JsonList tracks;
};

}  // namespace velmora
