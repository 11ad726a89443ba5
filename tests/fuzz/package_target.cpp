#include <zip.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz/readers.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// The archive of `bytes` again, its entry `entry` mutated and every checksum made anew, so that
/// mutations reach the templates and models inside rather than only the archive's checks.
std::vector<std::uint8_t> mutateEntry(const std::uint8_t* data, std::size_t size, unsigned seed) {
    zip_error_t error;
    zip_error_init(&error);
    // The archive writes itself back into this buffer, which it owns and frees.
    auto* copy = static_cast<std::uint8_t*>(std::malloc(std::max<std::size_t>(size, 1)));
    std::memcpy(copy, data, size);
    zip_source_t* source = zip_source_buffer_create(copy, size, 1, &error);
    if (!source) {
        std::free(copy);
        return {};
    }
    zip_source_keep(source);
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> kept(source, zip_source_free);
    Archive archive(zip_open_from_source(source, 0, &error), zip_discard);
    // A source that no archive took is the caller's to free.
    if (!archive) zip_source_free(source);
    if (!archive || zip_get_num_entries(archive.get(), 0) <= 0) return {};
    const auto index = static_cast<zip_uint64_t>(seed % zip_get_num_entries(archive.get(), 0));
    zip_stat_t entry;
    if (zip_stat_index(archive.get(), index, 0, &entry) != 0) return {};
    std::vector<std::uint8_t> contents(entry.size + entry.size / 8 + 64);
    zip_file_t* file = zip_fopen_index(archive.get(), index, 0);
    if (!file) return {};
    const zip_int64_t read = zip_fread(file, contents.data(), entry.size);
    zip_fclose(file);
    if (read != static_cast<zip_int64_t>(entry.size)) return {};
    contents.resize(LLVMFuzzerMutate(contents.data(), entry.size, contents.size()));

    auto* changed =
        static_cast<std::uint8_t*>(std::malloc(std::max<std::size_t>(contents.size(), 1)));
    std::memcpy(changed, contents.data(), contents.size());
    zip_source_t* replacement = zip_source_buffer(archive.get(), changed, contents.size(), 1);
    if (!replacement || zip_file_replace(archive.get(), index, replacement, 0) != 0) {
        if (replacement) zip_source_free(replacement);
        return {};
    }
    zip_t* written_archive = archive.release();
    if (zip_close(written_archive) != 0) {
        zip_discard(written_archive);
        return {};
    }
    std::vector<std::uint8_t> written;
    if (zip_source_open(source) != 0) return {};
    std::uint8_t chunk[1 << 16];
    for (zip_int64_t count; (count = zip_source_read(source, chunk, sizeof chunk)) > 0;) {
        written.insert(written.end(), chunk, chunk + count);
    }
    zip_source_close(source);
    return written;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t max_size, unsigned seed) {
    // One time in four the archive itself, so its own reading stays covered too.
    if (seed % 4 == 0) return LLVMFuzzerMutate(data, size, max_size);
    const std::vector<std::uint8_t> mutated = mutateEntry(data, size, seed / 4);
    if (mutated.empty() || mutated.size() > max_size) return LLVMFuzzerMutate(data, size, max_size);
    std::memcpy(data, mutated.data(), mutated.size());
    return mutated.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::fuzz::readPackage({reinterpret_cast<const char*>(data), size});
    return 0;
}
