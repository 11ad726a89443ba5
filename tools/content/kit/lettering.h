#pragma once

#include <map>
#include <string>

#include "content/kit/mesh_builder.h"
#include "platform/graphics/picture.h"

namespace velmora {

/// Words and figures on models, in the game's bold face. It collects every text written into one
/// picture, which is the texture of the transparent material that draws their meshes.
class Lettering {
public:
    explicit Lettering(glm::ivec2 sheet_size = {1024, 1024});

    /// Adds `text` around `center`, to be read looking along +z. `height` is that of a capital; a
    /// text that would be wider than `room` is written smaller.
    void write(MeshBuilder& mesh, const std::string& text, Vec3 center, float height, float room,
               Color ink);

    const Picture& sheet() const { return picture; }

private:
    /// In pixels, with its margin.
    struct Patch {
        glm::ivec2 corner;
        glm::ivec2 size;
    };

    Patch paint(const std::string& text);

    Picture picture;
    std::map<std::string, Patch> patches;
    glm::ivec2 pen{0};
};

}  // namespace velmora
