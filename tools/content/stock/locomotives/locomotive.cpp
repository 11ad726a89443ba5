/*
 * Turns a locomotive's description into a `Locomotive` and builds the mesh of its fixed parts.
 * `read` checks the input and keeps the description itself in `source`, because `body` later takes
 * the fittings from it. The outside comes either from volumes or from a model file, and `body`
 * holds the frames and fittings in both cases.
 */
#include "content/stock/locomotives/locomotive.h"

#include "content/frame/source_files.h"
#include "content/stock/shapes/fittings.h"
#include "platform/graphics/model_file.h"

namespace velmora {
namespace {

/// A platform holds two of this length and nine coaches.
constexpr float kLongest = 12;
constexpr float kShortest = 4;

RunningGear readGear(const Description& file) {
    const Description bogies = file["bogies"];
    bogies.allowOnly({"at", "axles", "wheel_radius", "axle_spacing", "color"});
    return {.length = file["length"].within(kShortest, kLongest),
            .bogie_at = bogies.get<float>("at"),
            .axles = bogies["axles"].within(2, 3),
            .wheel_radius = bogies.get<float>("wheel_radius"),
            .axle_spacing = bogies.get<float>("axle_spacing"),
            .color = bogies.get("color", stock::kIron),
            .front_buffers = file.get("front_buffers", true)};
}

Locomotive::Volume readVolume(const Description& entry) {
    // The list also covers keys that are not read here, because the whole entry is handed on to
    // `Hull::read` and `readMarks`.
    entry.allowOnly(
        {"name", "span", "section", "ends", "front", "back", "bands", "marks", "seen_from_cab"});
    const auto span = entry.get<Vec2>("span");
    return {Hull::read(entry, span.x, span.y), readMarks(entry), entry.get("seen_from_cab", false)};
}

std::string readModel(const Description& entry, const std::filesystem::path& folder) {
    try {
        const std::string bytes = readBytes(folder / entry.as<std::string>());
        // Parsing the geometry is a check alone and its result is dropped, so that a broken model
        // is reported while the description is read. The caller gets the raw bytes, and a
        // `ContentError` is raised again through the entry that names the file.
        ModelFile(entry.as<std::string>(), Bytes(bytes.begin(), bytes.end())).geometry(0);
        return bytes;
    } catch (const ContentError& error) {
        entry.fail(error.what());
    }
}

}  // namespace

MeshBuilder Locomotive::Volume::mesh(Detail detail) const {
    MeshBuilder skin = hull.mesh(detail);
    // `paintMarks` works from the bare skin, as its result is complete before it is appended.
    skin.append(paintMarks(skin, marks, detail));
    return skin;
}

Locomotive Locomotive::read(const Description& file, const std::filesystem::path& model_folder) {
    Locomotive locomotive{
        .source = file, .gear = readGear(file), .eye = file["cab"].get<Vec3>("eye")};
    // The two are equal when both keys are present or both are absent, so exactly one must be
    // given.
    if (file.has("model") == file.has("volumes")) file.fail("expected either a model or volumes");
    if (file.has("model")) locomotive.model = readModel(file["model"], model_folder);
    for (const Description& entry : file.itemsOf("volumes")) {
        locomotive.volumes.push_back(readVolume(entry));
    }
    return locomotive;
}

MeshBuilder Locomotive::body(Detail detail) const {
    MeshBuilder mesh = gear.frames(detail);
    // With a model file there are no volumes, and the mesh consists of the frames and the
    // fittings.
    for (const Volume& volume : volumes) mesh.append(volume.mesh(detail));
    mesh.append(fittingsOf(source, detail));
    return mesh;
}

}  // namespace velmora
