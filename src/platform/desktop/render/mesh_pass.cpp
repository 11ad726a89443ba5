#include "platform/desktop/render/mesh_pass.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/desktop/render/mesh_shaders.h"

namespace velmora {
namespace {

enum Feature : unsigned {
    kTexture = 1 << 0,
    kGrain = 1 << 1,
    kGloss = 1 << 2,
    kShadows = 1 << 3,
    kSoftShadows = 1 << 4,
    kLights = 1 << 5,
    kLamps = 1 << 6,
    kBlended = 1 << 7,
};
/// In the order of the bits above.
constexpr std::array kFeatureDefines{"TEXTURE",      "GRAIN",  "GLOSS", "SHADOWS",
                                     "SOFT_SHADOWS", "LIGHTS", "LAMPS", "BLENDED"};

constexpr GLuint kFirstInstanceInput = 4;
constexpr std::size_t kRowsPerLight = 3;
constexpr std::size_t kMostLights = 4;
/// Fainter light than this is not worth a costlier shader.
constexpr float kFaintestLight = 0.1f;
constexpr int kSoftShadowMapSide = 2048;
/// The noise texture is this many specks wide.
constexpr float kSpecksPerRepeat = 256;

/// A mesh with fewer triangles is drawn whole: sorting through it would save the renderer little.
constexpr std::size_t kLeastSortedTriangles = 64;
/// Copies of a mesh this large are drawn one by one, each with the triangles that it shows.
constexpr std::size_t kLeastSeparateTriangles = 256;
constexpr std::size_t kRunTriangles = 64;
/// A triangle is left out as facing away only when it turns from the eye by more than this share
/// of the distance, so that the renderer, which rounds corners to its own grid, would never have
/// drawn it either.
constexpr float kFacingMargin = 0.03f;
/// A triangle is left out as lying beyond a side of the view only when it lies so much beyond.
constexpr float kSideMargin = 0.01f;
/// A triangle across a side of the view sends the whole batch of vertices that the renderer shades
/// with it down the renderer's slow path, which clips; so such triangles are drawn apart, in their
/// place in the order. The triangles inside between two of them are drawn apart only from so many
/// on, as a draw costs the renderer about as much as slowing so many.
constexpr std::size_t kLeastClearTriangles = 128;

std::string withInputs(const char* vertex_shader) {
    return fmt::format("{}{}", mesh_shaders::kInputs, vertex_shader);
}

/// The lights that reach a batch, as the shader reads them.
std::vector<Vec4> lightRowsFor(const MeshBatch& batch, const SceneView& view) {
    // Daylight drowns lamps.
    const float darkness = view.ambience.darkness;
    const float strength = 1 - batch.material->daylight * (1 - darkness * darkness);
    std::vector<Vec4> rows;
    if (batch.material->unlit || strength < kFaintestLight) return rows;
    for (const LocalLight& light : view.lights) {
        if (!light.reaches(batch.bounds)) continue;
        const float edge_sharpness = light.cone < -1 ? 1 : 1.4f / (1 - light.cone);
        rows.insert(rows.end(), {{light.position, 1 / light.range},
                                 {light.direction, light.cone},
                                 {light.color * strength, edge_sharpness}});
        if (rows.size() == kMostLights * kRowsPerLight) break;
    }
    return rows;
}

bool liesUnderLamps(const MeshBatch& batch, const SceneView& view) {
    return std::ranges::any_of(view.lamp_pools, [&](const LampPool& pool) {
        return batch.bounds.distanceTo(view.viewpoint.offsetOf(pool.position)) < pool.radius;
    });
}

unsigned featuresOf(const MeshBatch& batch, const SceneView& view) {
    const Material& material = *batch.material;
    unsigned features = 0;
    if (material.texture) features |= kTexture;
    if (material.blend != Blend::Opaque) features |= kBlended;
    if (material.unlit) return features;
    if (material.grain > 0 && batch.distance() < view.grain_reach) features |= kGrain;
    if (material.gloss > 0) features |= kGloss;
    if (material.indoors()) return features;
    if (view.shadows && batch.distance() < view.shadows->reach) {
        features |=
            view.shadows->map_side >= kSoftShadowMapSide ? kShadows | kSoftShadows : kShadows;
    }
    if (liesUnderLamps(batch, view)) features |= kLamps;
    return features;
}

unsigned featuresOf(const MeshBatch& batch, const SceneView& view,
                    const std::vector<Vec4>& light_rows) {
    return featuresOf(batch, view) | (light_rows.empty() ? 0u : kLights);
}

}  // namespace

MeshPass::DeviceMesh::DeviceMesh(const Mesh& mesh) {
    using Vertex = Geometry::Vertex;
    const Geometry geometry = mesh.geometry();
    index_count = static_cast<GLsizei>(geometry.indices.size());
    if (geometry.indices.size() >= 3 * kLeastSortedTriangles) {
        kept_indices = geometry.indices;
        positions.reserve(geometry.vertices.size());
        for (const Geometry::Vertex& vertex : geometry.vertices)
            positions.push_back(vertex.position);
        for (std::size_t corner = 0; corner + 2 < kept_indices.size(); corner += 3) {
            const Vec3 a = geometry.vertices.at(kept_indices[corner]).position;
            const Vec3 b = geometry.vertices.at(kept_indices[corner + 1]).position;
            const Vec3 c = geometry.vertices.at(kept_indices[corner + 2]).position;
            const Vec3 normal = glm::cross(b - a, c - a);
            const float length = glm::length(normal);
            // One that has no area is never left out for its facing.
            const Vec3 unit = length > 0 ? normal / length : Vec3(0);
            planes.emplace_back(unit, glm::dot(unit, a));
            if (corner % (3 * kRunTriangles) == 0) runs.emplace_back();
            for (const Vec3 point : {a, b, c}) runs.back().include(point);
        }
    }
    layout.bind();
    indices.fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
    vertices.fill(GL_ARRAY_BUFFER, geometry.vertices);
    gl::attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::attribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    for (GLuint input = 0; input < 4; ++input)
        glVertexAttribDivisor(kFirstInstanceInput + input, 1);
}

MeshPass::MeshPass(DrawStatistics& statistics, int flush_every)
    : statistics(statistics), flush_every(flush_every) {}

void MeshPass::drawCasters(std::span<const MeshBatch> batches, const Mat4& view_projection) {
    using namespace mesh_shaders;
    if (!caster_program) caster_program.emplace(withInputs(kCasterVertex), kCasterFragment);
    caster_program->use();
    glDisable(GL_CULL_FACE);
    upload(batches, {.view_projection = view_projection});
    for (const MeshBatch& batch : batches) submitNext(batch);
}

void MeshPass::draw(std::span<const MeshBatch> batches, const SceneView& view) {
    const bool perspective = view.viewpoint.projection[3][3] == 0;
    upload(batches, {view.viewpoint.viewProjection(), perspective});
    for (const MeshBatch& batch : batches) {
        applyMaterial(batch, view);
        (batch.material->two_sided ? glDisable : glEnable)(GL_CULL_FACE);
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        submitNext(batch);
    }
    glDisable(GL_CULL_FACE);
}

bool MeshPass::prepare(std::span<const MeshBatch> batches, const SceneView& view) {
    const auto made = [this] { return meshes.size() + textures.size() + programs.size(); };
    const std::size_t before = made();
    for (const MeshBatch& batch : batches) {
        meshes.of(*batch.mesh);
        if (batch.material->texture) textures.of(*batch.material->texture);
        programWith(featuresOf(batch, view, lightRowsFor(batch, view)));
    }
    // Made, but not yet drawn with: a scene that never draws with one lets it go.
    for (const unsigned features : wanted) {
        if (!programs.contains(features)) make(features).used = false;
    }
    return made() != before;
}

void MeshPass::sweep() {
    meshes.sweep();
    textures.sweep();
}

void MeshPass::dropUnused() {
    meshes.dropUnused();
    textures.dropUnused();
    // A scene that drew no meshes, a menu say, tells nothing of the shaders that the next one
    // needs: those of the last scene that drew are wanted until another scene draws.
    if (std::ranges::any_of(programs, [](const auto& kept) { return kept.second.used; })) {
        wanted.clear();
        for (const auto& [features, kept] : programs) {
            if (kept.used) wanted.push_back(features);
        }
    }
    programs.clear();
    caster_program.reset();
}

SceneProgram& MeshPass::programWith(unsigned features) {
    if (const auto known = programs.find(features); known != programs.end()) {
        known->second.used = true;
        return known->second.program;
    }
    return make(features).program;
}

MeshPass::KeptProgram& MeshPass::make(unsigned features) {
    std::string defines;
    for (std::size_t bit = 0; bit < kFeatureDefines.size(); ++bit) {
        if (features & (1u << bit)) defines += fmt::format("#define {}\n", kFeatureDefines[bit]);
    }
    using namespace mesh_shaders;
    return programs.try_emplace(features, withInputs(kVertex), kFragment, defines).first->second;
}

void MeshPass::applyMaterial(const MeshBatch& batch, const SceneView& view) {
    const Material& material = *batch.material;
    const std::vector<Vec4> light_rows = lightRowsFor(batch, view);
    SceneProgram& program = programWith(featuresOf(batch, view, light_rows));
    program.use();
    const float snow =
        material.indoors() || material.unlit ? 0 : material.snow * view.ambience.snow_cover;
    program.set("u_color", Vec4(material.color.rgb(), material.color.a));
    program.set("u_emission", material.emissionAt(view.ambience.lampsOn()));
    program.set("u_window_light",
                Vec4(material.window_light.rgb(),
                     material.blend == Blend::Opaque ? view.ambience.lampsOn() : 0));
    program.set("u_surface", Vec4(material.unlit ? 0 : material.daylight, snow, material.two_sided,
                                  material.unlit));
    program.set("u_grain", Vec2(material.grain * lerp(2.0f, 0.4f, snow),
                                1 / (material.grain_size * kSpecksPerRepeat)));
    program.set("u_gloss", material.gloss * material.daylight);
    program.set("u_covering", material.blend == Blend::Additive ? 0.0f : 1.0f);
    if (!light_rows.empty()) {
        program.set("u_light_count", static_cast<int>(light_rows.size() / kRowsPerLight));
        program.set("u_lights", light_rows);
    }
    if (!material.texture) return;
    if (const auto* texture = textures.of(*material.texture)) texture->bind(kMaterialUnit);
}

void MeshPass::upload(std::span<const MeshBatch> batches, const Sight& sight) {
    std::vector<MeshBatch::Instance> all;
    picked_indices.clear();
    submissions.clear();
    batch_ends.clear();
    for (const MeshBatch& batch : batches) {
        all.insert(all.end(), batch.instances.begin(), batch.instances.end());
        plan(batch, sight);
        batch_ends.push_back(submissions.size());
    }
    instances.fill(GL_ARRAY_BUFFER, all, GL_STREAM_DRAW);
    next_instance = 0;
    next_batch = 0;
    if (picked_indices.empty()) return;
    // The element buffer binding belongs to the vertex array that is bound.
    glBindVertexArray(0);
    stream_indices.fill(GL_ELEMENT_ARRAY_BUFFER, picked_indices, GL_STREAM_DRAW);
}

void MeshPass::plan(const MeshBatch& batch, const Sight& sight) {
    const DeviceMesh* mesh = meshes.of(*batch.mesh);
    if (!mesh) return;
    const auto copies = static_cast<GLsizei>(batch.instances.size());
    const Submission whole{0, copies, mesh->index_count, std::nullopt};
    // Copies of a small mesh are not worth a draw each, and a draw of all would send all.
    const bool one_by_one = copies == 1 || mesh->planes.size() >= kLeastSeparateTriangles;
    if (mesh->runs.empty() || !one_by_one) return submissions.push_back(whole);
    const std::size_t first = submissions.size();
    bool all_whole = true;
    for (std::size_t copy = 0; copy < batch.instances.size(); ++copy) {
        if (pick(batch, copy, *mesh, sight)) {
            all_whole = false;
        } else {
            submissions.push_back(Submission{copy, 1, mesh->index_count});
        }
    }
    if (!all_whole) return;
    submissions.resize(first);
    submissions.push_back(whole);
}

bool MeshPass::pick(const MeshBatch& batch, std::size_t copy, const DeviceMesh& mesh,
                    const Sight& sight) {
    const std::array<Vec4, 3>& rows = batch.instances.at(copy).rows;
    const Mat4 placed = glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1)));
    // Positions are offsets from the eye, so the eye stands at the origin.
    const Vec3 eye(glm::inverse(placed)[3]);
    const bool by_facing = sight.culls_back_faces && !batch.material->two_sided;
    const Frustum frustum(sight.view_projection * placed);
    const std::size_t first = picked_indices.size();
    stretches.clear();
    for (std::size_t run = 0; run < mesh.runs.size(); ++run) {
        const Bounds& box = mesh.runs[run];
        if (!frustum.touches(box)) continue;
        // A run across a side of the view is sorted through triangle by triangle.
        const bool across = !frustum.holds(box);
        const std::size_t from = run * kRunTriangles;
        const std::size_t to = std::min(from + kRunTriangles, mesh.planes.size());
        const Vec3 farthest = glm::max(glm::abs(eye - box.min), glm::abs(eye - box.max));
        const float margin = by_facing ? kFacingMargin * glm::length(farthest)
                                       : std::numeric_limits<float>::infinity();
        for (std::size_t triangle = from; triangle < to; ++triangle) {
            const Vec4& plane = mesh.planes[triangle];
            if (glm::dot(Vec3(plane), eye) - plane.w < -margin) continue;
            const auto corners =
                mesh.kept_indices.begin() + static_cast<std::ptrdiff_t>(3 * triangle);
            bool crossing = false;
            if (across) {
                const std::array<Vec3, 3> points{mesh.positions[corners[0]],
                                                 mesh.positions[corners[1]],
                                                 mesh.positions[corners[2]]};
                if (frustum.excludes(points, kSideMargin)) continue;
                crossing = !frustum.holds(points);
            }
            picked_indices.insert(picked_indices.end(), corners, corners + 3);
            if (stretches.empty() || stretches.back().crossing != crossing) {
                stretches.push_back({.crossing = crossing});
            }
            stretches.back().end = picked_indices.size();
        }
    }
    // A short stretch inside goes with the stretches across beside it.
    for (std::size_t at = 0; at < stretches.size() && stretches.size() > 1; ++at) {
        const std::size_t begin = at == 0 ? first : stretches[at - 1].end;
        if (stretches[at].end - begin < 3 * kLeastClearTriangles) stretches[at].crossing = true;
    }
    const bool in_one =
        std::ranges::all_of(stretches, [](const Stretch& stretch) { return stretch.crossing; });
    if (picked_indices.size() - first == mesh.kept_indices.size() &&
        (stretches.size() == 1 || in_one)) {
        picked_indices.resize(first);
        return false;
    }
    std::size_t begin = first;
    for (std::size_t at = 0; at < stretches.size(); ++at) {
        const std::size_t end = stretches[at].end;
        if (at + 1 < stretches.size() && stretches[at + 1].crossing == stretches[at].crossing) {
            continue;
        }
        submissions.push_back({copy, 1, static_cast<GLsizei>(end - begin), begin});
        begin = end;
    }
    return true;
}

void MeshPass::submitNext(const MeshBatch& batch) {
    using Instance = MeshBatch::Instance;
    const std::size_t from = next_batch == 0 ? 0 : batch_ends.at(next_batch - 1);
    const std::size_t to = batch_ends.at(next_batch++);
    const DeviceMesh* mesh = meshes.of(*batch.mesh);
    for (std::size_t index = from; index < to && mesh; ++index) {
        const Submission& sent = submissions[index];
        mesh->layout.bind();
        // The vertex array keeps whichever element buffer was bound with it last.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER,
                     sent.first_picked ? stream_indices.id() : mesh->indices.id());
        glBindBuffer(GL_ARRAY_BUFFER, instances.id());
        const std::size_t start = (next_instance + sent.first_copy) * sizeof(Instance);
        for (GLuint row = 0; row < 3; ++row) {
            gl::attribute(kFirstInstanceInput + row, 4, GL_FLOAT, sizeof(Instance),
                          start + row * sizeof(Vec4));
        }
        gl::attribute(kFirstInstanceInput + 3, 4, GL_UNSIGNED_BYTE, sizeof(Instance),
                      start + offsetof(Instance, tint));
        const std::size_t first_byte = sent.first_picked.value_or(0) * sizeof(std::uint32_t);
        glDrawElementsInstanced(GL_TRIANGLES, sent.index_count, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(first_byte), sent.copies);
        const int triangles = sent.index_count / 3 * sent.copies;
        statistics.count(triangles);
        unflushed += triangles;
        if (flush_every > 0 && unflushed >= flush_every) {
            glFlush();
            unflushed = 0;
        }
    }
    next_instance += batch.instances.size();
}

}  // namespace velmora
