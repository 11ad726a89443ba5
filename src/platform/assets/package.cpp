/*
 * Opens a zip held in memory and turns it into an asset library and a list of template names.
 * `fromBytes` unpacks the entries against one shared size budget, then checks the models, and only
 * then gives the files to the library, so a caller gets either a complete package or a
 * `ContentError`. From then on the `library` pointer tells whether the package is open: `load`
 * needs it and `unload` drops it.
 */
#include "platform/assets/package.h"

#include <fmt/core.h>
#include <zip.h>

#include "platform/graphics/model_file.h"
#include "platform/storage/files.h"

namespace velmora {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr std::string_view kModelSuffix = ".glb";

[[noreturn]] void refuse(std::string_view reason) {
    throw ContentError(fmt::format("the package {}", reason));
}

// The archive borrows the bytes of `zip`, as the 0 tells libzip not to free them, so they must
// outlive it. It is closed with `zip_discard` because nothing is written back.
Archive openArchive(ByteView zip) {
    zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, nullptr);
    Archive archive(
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr) : nullptr,
        zip_discard);
    if (!archive) {
        // libzip takes over the source only when opening succeeds. After a failure it is still
        // ours to free; null is accepted.
        zip_source_free(source);
        refuse("is not a whole zip archive");
    }
    return archive;
}

Bytes unpack(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(archive, entry.index, 0), zip_fclose);
    // The size is what the archive states. `fromBytes` has held it against the remaining room
    // before this allocates.
    Bytes bytes(entry.size);
    // Gets a byte only if the entry unpacks to more than its stated size, which refuses the
    // package just as a read error does.
    std::uint8_t beyond = 0;
    // Reading past the end is what checks the entry's checksum.
    if (!file ||
        zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(entry.size) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        refuse(fmt::format("is damaged at \"{}\"", entry.name));
    }
    return bytes;
}

/// Decodes every mesh of the package's models, so that a damaged or oversized one refuses the
/// package as it is opened rather than failing each frame that would draw it. What all of them
/// decode to is added up from the counts the files state before any is decoded.
void checkModels(const AssetLibrary::Files& contents) {
    // Kept from the counting pass, so that the decoding pass need not open the files again.
    std::vector<std::unique_ptr<const ModelFile>> models;
    std::size_t decoded = 0;
    for (const auto& [name, bytes] : contents) {
        if (!name.ends_with(kModelSuffix)) continue;
        const ModelFile& model = *models.emplace_back(std::make_unique<ModelFile>(name, bytes));
        for (std::size_t mesh = 0; mesh < model.meshCount(); ++mesh) {
            decoded += model.decodedSize(mesh);
            // Tested after each mesh, so the sum stops growing at the first excess: meshes of 300
            // and 250 MiB pass the limit of 512 at the second.
            if (decoded > Package::kLargestDecoded) refuse("decodes to more than it may");
        }
    }
    for (const auto& model : models) {
        for (std::size_t mesh = 0; mesh < model->meshCount(); ++mesh) {
            model->bounds(mesh);
            model->geometry(mesh);
        }
    }
}

}  // namespace

std::shared_ptr<Package> Package::fromBytes(ByteView zip) {
    const Archive archive = openArchive(zip);
    auto package = std::make_shared<Package>();
    AssetLibrary::Files contents;
    // What the entries may still take, unpacked. After one of 200 MiB, 56 MiB are left and an
    // entry of 60 is refused. Testing before subtracting keeps the unsigned value from wrapping.
    std::size_t room = kLargestSize;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &entry) != 0) {
            refuse("is damaged");
        }
        if (entry.size > room) refuse("is too large");
        room -= entry.size;

        std::string_view name = entry.name;
        contents.emplace(name, unpack(archive.get(), entry));
        if (name.ends_with(AssetLibrary::kTemplateSuffix)) {
            // Templates are listed without the suffix, which is the form that `load` passes on.
            name.remove_suffix(AssetLibrary::kTemplateSuffix.size());
            package->names.emplace_back(name);
        }
    }
    if (package->names.empty()) refuse("holds no template");
    // Must come before the library is made, since `contents` is moved into it.
    checkModels(contents);
    package->library = AssetLibrary::ofFiles(std::move(contents));
    return package;
}

std::shared_ptr<Package> Package::fromFile(const std::filesystem::path& file) {
    try {
        // A `ContentError` from `fromBytes` matches neither handler and passes through with its
        // own text.
        return fromBytes(files::read(file, kLargestSize));
    } catch (const files::TooLarge&) {
        refuse("is too large");
    } catch (const std::system_error& failure) {
        refuse(fmt::format("cannot be read: {}", failure.what()));
    }
}

Object& Package::load(std::string_view name) {
    if (!library) refuse("is closed");
    return library->loadTemplate(name);
}

void Package::unload(bool loaded_objects) {
    if (library && loaded_objects) library->unloadTemplates();
    // From here on `load` refuses, and another `unload` does nothing.
    library.reset();
}

}  // namespace velmora
