#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmora {

class Bundle;

/// Where a content build reads and writes.
struct ContentFolders {
    /// The root of the checkout.
    std::filesystem::path source;
    /// The folder that gets `data/` and `mirror/`.
    std::filesystem::path output;

    std::filesystem::path content() const { return source / "content"; }
    std::filesystem::path data() const { return output / "data"; }
    std::filesystem::path resources() const { return data() / "resources"; }
    std::filesystem::path mirror() const { return output / "mirror"; }
};

/// Where under `mirror/` the package with that `server_link` lies.
std::string pathOnMirror(const std::string& server_link);

/// What one job makes. It is held in memory and reaches the disk only when the job has succeeded.
class JobOutput {
public:
    /// A file under `data/`.
    void addData(const std::string& path, std::string bytes);
    /// The bundle's files among the built-in resources, under `data/resources/`.
    void addBuiltIn(const Bundle& bundle);
    /// The bundle as one zip package on the mirror.
    void addPackage(const std::string& server_link, const Bundle& bundle);
    /// A file beside the packages on the mirror.
    void addMirrorFile(const std::string& server_link, std::string bytes);

    /// Bytes by path from the output folder.
    const std::map<std::string, std::string>& files() const { return made; }

private:
    std::map<std::string, std::string> made;
};

/// One piece of the content build. Jobs run side by side, so `run` must share nothing mutable.
struct Job {
    /// Unique, and the same from run to run, such as "routes/coast".
    std::string name;
    /// The files and folders, from the checkout's root, whose change makes the job run again: its
    /// descriptions and its own sources. The tool's frame and kit always count.
    std::vector<std::filesystem::path> inputs;
    /// It waits for every job whose name starts with one of these, may read their files from the
    /// output folder, and runs again whenever they do.
    std::vector<std::string> after;
    std::function<void(JobOutput&)> run;
};

}  // namespace velmora
