/*
 * Keeps one text file per job, with the input fingerprint on the first line and one written path
 * on each line after it. The constructor loads it, `isCurrent` compares it with the present inputs
 * and files, and `replace` and `erase` change files and record together. The paths are relative to
 * the output folder.
 */
#include "content/frame/job_record.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "content/frame/source_files.h"
#include "platform/storage/files.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRecordFolder = "content-records";
constexpr std::string_view kRecordExtension = ".record";

}  // namespace

// `record_file` is built from the member `output_folder`, as the parameter has been moved from;
// this relies on the order in which the two are declared.
JobRecord::JobRecord(fs::path output, const std::string& job_name)
    : output_folder(std::move(output)),
      record_file(output_folder / kRecordFolder / (job_name + std::string(kRecordExtension))) {
    // Without a record the reads fail, which leaves fingerprint 0 and no files.
    std::ifstream stream(record_file);
    stream >> fingerprint >> std::ws;
    for (std::string line; std::getline(stream, line);) files.push_back(line);
}

std::vector<std::string> JobRecord::recordedJobs(const fs::path& output_folder) {
    const fs::path folder = output_folder / kRecordFolder;
    std::vector<std::string> names;
    for (const fs::path& file : filesIn(folder, kRecordExtension)) {
        // Undoes the constructor's naming: `routes/coast.record` becomes `routes/coast`.
        names.push_back(file.lexically_relative(folder).replace_extension().string());
    }
    return names;
}

bool JobRecord::isCurrent(std::uint64_t input_fingerprint) const {
    return fingerprint == input_fingerprint && std::ranges::all_of(files, [&](const auto& file) {
               return fs::exists(output_folder / file);
           });
}

void JobRecord::erase() {
    // The record goes last, so an interrupted erase can be repeated from its list.
    for (const std::string& file : files) fs::remove(output_folder / file);
    fs::remove(record_file);
    files.clear();
    fingerprint = 0;
}

void JobRecord::replace(std::uint64_t input_fingerprint, const JobOutput& output) {
    // The record goes first and comes back last, so an interrupted write is redone by the next run.
    fs::remove(record_file);
    for (const std::string& file : std::exchange(files, {})) {
        if (!output.files().contains(file)) fs::remove(output_folder / file);
    }
    fingerprint = input_fingerprint;
    std::string record = std::to_string(fingerprint) + '\n';
    for (const auto& [file, bytes] : output.files()) {
        // Spelt out in full because the member `files` hides the namespace of that name.
        velmora::files::write(output_folder / file, asBytes(bytes));
        files.push_back(file);
        record += file + '\n';
    }
    velmora::files::write(record_file, asBytes(record));
}

}  // namespace velmora
