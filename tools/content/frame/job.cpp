/*
 * Collects a job's files in one map, where the prefix of each path decides whether it lands among
 * the data, the built-in resources or on the mirror; a path added twice keeps the later bytes.
 */
#include "content/frame/job.h"

#include "content/kit/bundle.h"
#include "core/catalogue/catalogue_paths.h"

namespace velmora {

std::string pathOnMirror(const std::string& server_link) {
    return std::string(catalogue_paths::kServerFolder) + server_link;
}

void JobOutput::addData(const std::string& path, std::string bytes) {
    made["data/" + path] = std::move(bytes);
}

void JobOutput::addBuiltIn(const Bundle& bundle) {
    // Goes through `addData`, so `a.png` ends up as `data/resources/a.png`.
    for (const auto& [path, bytes] : bundle.files()) addData("resources/" + path, bytes);
}

void JobOutput::addPackage(const std::string& server_link, const Bundle& bundle) {
    made["mirror/" + pathOnMirror(server_link)] = bundle.zipped();
}

void JobOutput::addMirrorFile(const std::string& server_link, std::string bytes) {
    made["mirror/" + pathOnMirror(server_link)] = std::move(bytes);
}

}  // namespace velmora
