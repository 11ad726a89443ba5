/*
 * Turns a draw list into OpenGL draw calls. A draw first plans its runs, each a batch cut down by
 * the starting index and the wanted area, then uploads the glyph sheet if its revision has
 * changed, fills the buffers and issues a call for each run whose texture is to be had. The
 * planned runs point into the draw list and into scratch indices, so they hold only until the next
 * plan or until the list changes.
 */
#include "platform/desktop/widget_pass.h"

#include <cstddef>

namespace velmora {
namespace {

// Positions are pixels counted from the bottom left, as OpenGL counts them: on a screen 800 wide,
// x = 200 becomes 200 / 800 * 2 - 1 = -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen_size;
out vec2 sample_uv;
out vec4 tint;
void main() {
    sample_uv = uv;
    tint = color;
    gl_Position = vec4(position / screen_size * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in highp vec2 sample_uv;
in vec4 tint;
out vec4 result;
void main() {
    result = tint * texture(picture, sample_uv);
})";

/// For opaque shapes of one colour, which need neither the sheet nor blending.
constexpr std::string_view kPlainFragmentShader = R"(
in vec4 tint;
out vec4 result;
void main() {
    result = tint;
})";

void scissor(const Rect& clip) {
    const PixelBox box = scissorOf(clip);
    glScissor(box.corner.x, box.corner.y, box.size.x, box.size.y);
}

}  // namespace

// Rounds outwards, so a pixel touched only in part is included: 10.2 to 20.1 gives corner 10 and
// size 11. An area wholly outside the window gives a size of 0 on that axis, not a negative one.
PixelBox pixelsCovering(const Rect& area, glm::ivec2 window) {
    const glm::ivec2 corner = glm::max(glm::ivec2(glm::floor(area.min)), 0);
    const glm::ivec2 size = glm::max(glm::min(glm::ivec2(glm::ceil(area.max)), window) - corner, 0);
    return {corner, size};
}

// Rounds each edge to the nearest pixel, unlike `pixelsCovering`, so two clips that share an edge
// neither overlap nor leave a gap. An inverted clip ends with size 0, since glScissor rejects
// negative sizes.
PixelBox scissorOf(const Rect& clip) {
    const glm::ivec2 corner = glm::round(clip.min);
    return {corner, glm::max(glm::ivec2(glm::round(clip.max)) - corner, 0)};
}

WidgetPass::WidgetPass(DrawStatistics& statistics)
    : statistics(statistics),
      program(kVertexShader, kFragmentShader),
      plain(kVertexShader, kPlainFragmentShader) {
    using Vertex = DrawList::Vertex;
    layout.bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices.id());
    gl::attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

// The meaning of a run's `first` depends on `only`: without it, an offset into the list's own
// indices; with it, an offset into `sent`. `draw` has to fill the index buffer from the same one.
void WidgetPass::plan(const DrawList& list, const std::optional<Rect>& only, std::uint32_t first) {
    runs.clear();
    sent.clear();
    for (const DrawList::Batch& batch : list.batches) {
        const std::uint32_t end = batch.first_index + batch.index_count;
        if (end <= first) continue;
        // A batch may straddle `first`: for indices 30 to 60 and a `first` of 45, the run starts
        // at 45 and holds 15.
        const std::uint32_t start = std::max(batch.first_index, first);
        const Rect clip = only ? batch.clip.intersection(*only) : batch.clip;
        if (glm::any(glm::equal(scissorOf(clip).size, glm::ivec2(0)))) continue;
        if (!only) {
            runs.push_back({&batch, clip, start, end - start});
            continue;
        }
        // The front end of a renderer that draws in software takes as long over a triangle that
        // the scissor clips away as over one it draws.
        const auto from = static_cast<std::uint32_t>(sent.size());
        for (std::uint32_t index = start; index + 2 < end; index += 3) {
            if (drawnBounds(list, batch, index).intersection(clip).empty()) continue;
            sent.insert(sent.end(), &list.indices[index], &list.indices[index] + 3);
        }
        const auto count = static_cast<std::uint32_t>(sent.size()) - from;
        // A batch with no triangle inside the area gets no run, which spares its state changes as
        // well.
        if (count > 0) runs.push_back({&batch, clip, from, count});
    }
}

void WidgetPass::draw(const DrawList& list, const std::optional<Rect>& only, std::uint32_t first) {
    // Stands before the early returns, so that the cache is swept even when there is nothing to
    // draw.
    pictures.sweep();
    if (list.indices.empty()) {
        return;
    }
    plan(list, only, first);
    if (runs.empty()) return;
    upload(*list.glyphs);
    // The vertex array records which index buffer is bound, so it has to be bound before the
    // indices are filled.
    layout.bind();
    vertices.fill(GL_ARRAY_BUFFER, list.vertices, GL_STREAM_DRAW);
    indices.fill(GL_ELEMENT_ARRAY_BUFFER, only ? sent : list.indices, GL_STREAM_DRAW);
    // The order matters: `program` comes last and stays in use, which is what `drawing_plain =
    // false` assumes when the loop begins.
    for (gl::Program* each : {&plain, &program}) {
        each->use();
        each->set("screen_size", list.screen_size);
    }

    const glm::ivec2 screen = list.screen_size;
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha gets a factor of its own so that coverage adds up rightly in a transparent target: a
    // half opaque widget over nothing leaves alpha 0.5, where GL_SRC_ALPHA would leave 0.25. The
    // colour there ends up premultiplied, as `WidgetLayer::composite` expects.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    bool drawing_plain = false;
    for (const Run& run : runs) {
        const DrawList::Batch& batch = *run.batch;
        if (batch.opaque != drawing_plain) {
            // Blending an opaque colour gives that colour, so the result is the same.
            drawing_plain = batch.opaque;
            (drawing_plain ? plain : program).use();
            if (drawing_plain) {
                glDisable(GL_BLEND);
            } else {
                glEnable(GL_BLEND);
            }
        }
        if (batch.texture) {
            const auto* picture = pictures.of(*batch.texture);
            if (!picture) continue;
            picture->bind();
        } else if (!batch.opaque) {
            glyphs.bind();
        }
        scissor(run.clip);
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
            // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers.
            reinterpret_cast<const void*>(run.first * sizeof(std::uint32_t)));
        statistics.count(static_cast<int>(run.count / 3));
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void WidgetPass::upload(const GlyphSheet& sheet) {
    if (sheet.revision == glyph_revision) {
        return;
    }
    glyphs.bind();
    // Storage made by glTexStorage2D cannot be resized, so it is made once, and later sheets have
    // to keep the same side.
    if (glyph_revision == 0) {
        // Read as white with the coverage for alpha, the sheet shares its shader with pictures.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, sheet.side, sheet.side);
        for (const GLenum part :
             {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, part, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    // Only the rows that the sheet holds are sent: with a side of 1024 and 262144 bytes, that is
    // 256 rows.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, sheet.side,
                    static_cast<GLsizei>(sheet.pixels.size()) / sheet.side, GL_RED,
                    GL_UNSIGNED_BYTE, sheet.pixels.data());
    glyph_revision = sheet.revision;
}

}  // namespace velmora
