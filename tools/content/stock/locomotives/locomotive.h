#pragma once

#include <optional>

#include "content/stock/shapes/hull.h"
#include "content/stock/shapes/marks.h"
#include "content/stock/shapes/running_gear.h"

namespace velmora {

/// A locomotive as its file describes it.
struct Locomotive {
    /// A body, a cab or a bonnet.
    struct Volume {
        Hull hull;
        std::vector<Mark> marks;
        /// It lies ahead of the windscreen, in the driver's view.
        bool seen_from_cab = false;

        MeshBuilder mesh(Detail detail) const;
    };

    Description source;
    RunningGear gear;
    /// The first one has the windscreen.
    std::vector<Volume> volumes;
    /// The bytes of a binary glTF file that is shown in the place of the volumes.
    std::optional<std::string> model;
    /// Where the driver's eyes are.
    Vec3 eye;

    /// A model file is looked for in `model_folder`.
    static Locomotive read(const Description& file, const std::filesystem::path& model_folder);

    /// All that does not move.
    MeshBuilder body(Detail detail) const;
};

}  // namespace velmora
