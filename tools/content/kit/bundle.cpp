/*
 * Gathers files in memory under unique paths and turns them into a zip package or an asset
 * library. The other add methods encode their input and pass it to addFile, which refuses a path
 * that is already taken. Both outputs read the same map without changing it, so they can be made
 * repeatedly and in either order.
 */
#include "content/kit/bundle.h"

#include <zip.h>

#include <ctime>

#include "content/kit/glb_writer.h"
#include "content/kit/template_node.h"
#include "platform/assets/asset_library.h"
#include "platform/graphics/picture.h"

namespace velmora {

namespace {

/// Deflating harder takes several times as long and saves a tenth.
constexpr int kCompressionLevel = 2;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void require(bool succeeded) {
    if (!succeeded) throw ContentError("a package could not be zipped");
}

/// A zip holds local time, so this gives the same bytes in every time zone.
std::time_t fixedLocalTime() {
    // An unset month means January, and -1 leaves it to mktime to find out whether summer time
    // applies.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

// The archive borrows `bytes` until it is closed, so they must stay alive and unchanged that long.
// The bundle's own map guarantees this.
void addEntry(zip_t* archive, const std::string& path, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
    // A successful add hands the source to the archive; after a failed one it still belongs to
    // this function.
    if (index < 0) zip_source_free(source);
    require(index >= 0 && zip_file_set_mtime(archive, index, fixedLocalTime(), 0) == 0 &&
            zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kCompressionLevel) == 0);
}

std::string contentsOf(zip_source_t* source) {
    zip_stat_t status;
    require(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0);
    std::string bytes(status.size, '\0');
    require(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes));
    zip_source_close(source);
    return bytes;
}

}  // namespace

std::string Bundle::addFile(const std::string& path, std::string bytes) {
    if (!contents.try_emplace(path, std::move(bytes)).second) {
        throw ContentError("two files would be named " + path);
    }
    return path;
}

std::string Bundle::addTemplate(const std::string& path, const TemplateNode& top) {
    // A duplicate path throws before the assignment, so the main template stays the earlier one.
    main_template = addFile(path + std::string(AssetLibrary::kTemplateSuffix), top.json().text());
    return TemplateNode::referenceTo(path);
}

std::string Bundle::addMesh(const std::string& path, const MeshBuilder& mesh) {
    return addFile(path + ".glb", encodeGlb(mesh));
}

std::string Bundle::addMeshes(const std::string& path, const NamedMeshes& meshes) {
    return addFile(path + ".glb", encodeGlb(meshes));
}

std::string Bundle::addPicture(const std::string& path, const Picture& picture) {
    return addFile(path + ".png", picture.encodePng());
}

std::string Bundle::zipped() const {
    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    require(archive != nullptr);
    // The archive now owns one reference and gives it up on closing. This second one keeps the
    // buffer alive, so that the finished bytes can still be read.
    zip_source_keep(buffer.get());

    if (!main_template.empty()) addEntry(archive.get(), main_template, contents.at(main_template));
    // The rest follow in the map's order, sorted by path, so the order of adding them does not
    // matter.
    for (const auto& [path, bytes] : contents) {
        if (path != main_template) addEntry(archive.get(), path, bytes);
    }
    require(zip_close(archive.get()) == 0);
    // Closing has freed it.
    std::ignore = archive.release();
    return contentsOf(buffer.get());
}

std::shared_ptr<AssetLibrary> Bundle::library() const {
    AssetLibrary::Files copies;
    for (const auto& [path, bytes] : contents) copies[path].assign(bytes.begin(), bytes.end());
    return AssetLibrary::ofFiles(std::move(copies));
}

}  // namespace velmora
