/*
 * Feeds raw bytes to the game's content readers and lets only failures other than ContentError
 * escape. readPackage opens the bytes as a package, loads its templates one at a time, unloads it,
 * then unzips the same bytes again through modelsOf and passes the models found to readModel.
 * readTemplate wraps the bytes as the single file of a small library. Both call startEngine first,
 * because templates need a running engine, while readModel works without one.
 */
#include <zip.h>

#include "fuzz/readers.h"
#include "platform/assets/package.h"
#include "platform/assets/resources.h"
#include "platform/graphics/model_file.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene/engine.h"

namespace velmora::fuzz {
namespace {

constexpr int kMeshesTried = 8;

/// Templates live in a running engine; references to built-in content find none.
void startEngine() {
    // Built on the first call and kept for later inputs; the backend comes first because the
    // engine is constructed from it.
    static HeadlessBackend backend;
    static Engine engine{backend};
    static const bool no_built_in = [] {
        resources::useLibrary(AssetLibrary::ofFiles({}));
        return true;
    }();
    (void)no_built_in;
}

/// The models of an archive that opened as a package.
std::vector<std::string> modelsOf(std::string_view zip) {
    std::vector<std::string> models;
    // The 0 leaves the buffer with the caller, so the view must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, nullptr);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    // A failed open leaves the source with the caller; a successful one hands it to the archive.
    if (!archive) {
        zip_source_free(source);
        return models;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        zip_stat_t entry;
        if (!name || !std::string_view(name).ends_with(".glb") ||
            zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &entry) != 0) {
            continue;
        }
        std::string bytes(entry.size, '\0');
        if (zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0)) {
            // An entry that unpacks to fewer bytes than its stated size is dropped.
            if (zip_fread(file, bytes.data(), bytes.size()) ==
                static_cast<zip_int64_t>(bytes.size())) {
                models.push_back(std::move(bytes));
            }
            zip_fclose(file);
        }
    }
    zip_discard(archive);
    return models;
}

}  // namespace

void readPackage(std::string_view bytes) {
    startEngine();
    std::shared_ptr<Package> package;
    try {
        package = Package::fromBytes(asBytes(bytes));
    } catch (const ContentError&) {
        return;
    }
    // One damaged template must not keep the later ones from being loaded.
    for (const std::string& name : package->templateNames()) {
        try {
            package->load(name);
        } catch (const ContentError&) {
        }
    }
    package->unload(true);
    for (const std::string& model : modelsOf(bytes)) readModel(model);
}

void readTemplate(std::string_view bytes) {
    startEngine();
    const auto library = AssetLibrary::ofFiles(
        {{"fuzz.template.json", Bytes(asBytes(bytes).begin(), asBytes(bytes).end())}});
    // The error is caught here so that the templates are unloaded after a failed load too.
    try {
        library->loadTemplate("fuzz");
    } catch (const ContentError&) {
    }
    library->unloadTemplates();
}

void readModel(std::string_view bytes) {
    try {
        const ModelFile model("model.glb", asBytes(bytes));
        // The inner catch lets later meshes be tried after a damaged one.
        for (std::size_t mesh = 0; mesh < kMeshesTried; ++mesh) {
            try {
                model.bounds(mesh);
                model.geometry(mesh);
            } catch (const ContentError&) {
            }
        }
    } catch (const ContentError&) {
    }
}

}  // namespace velmora::fuzz
