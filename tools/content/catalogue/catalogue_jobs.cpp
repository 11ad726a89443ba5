/*
 * Defines the two jobs that write the language files and the catalogue. The first gathers the text
 * files into one table and writes a JSON file for each language. The second reads the catalogue
 * once and makes two things from it: the version list for the mirror, and the built-in bundle with
 * the permits and the info objects.
 */
#include "content/catalogue/catalogue_jobs.h"

#include <pugixml.hpp>

#include <sstream>

#include "content/catalogue/info_templates.h"
#include "content/catalogue/permit_template.h"
#include "content/catalogue/text_table.h"
#include "content/frame/source_files.h"
#include "content/kit/bundle.h"
#include "core/catalogue/catalogue_paths.h"

namespace velmora {
namespace {

void writeLanguages(const ContentFolders& folders, JobOutput& output) {
    TextTable texts;
    for (const auto& file : filesIn(folders.content() / "texts", ".txt")) {
        texts.add(readBytes(file), file.lexically_relative(folders.source));
    }
    // The index ties a language's name to its contents, so languages() and languageFile() must
    // keep the same order.
    for (std::size_t i = 0; i < TextTable::languages().size(); ++i) {
        output.addData("languages/" + TextTable::languages()[i] + ".json", texts.languageFile(i));
    }
}

/// The list of package versions that the developer panel reads: every package on the mirror.
std::string versionList(const Catalogue& catalogue) {
    pugi::xml_document list;
    pugi::xml_node entries = list.append_child("ArrayOfAssetType");
    for (const PackageEntry& package : catalogue.packages) {
        // Conditions, built-in stock and built-in routes have no link, as there is nothing on the
        // mirror to list for them.
        if (package.server_link.empty()) continue;
        pugi::xml_node entry = entries.append_child("AssetType");
        entry.append_child("link").text() = package.server_link.c_str();
        entry.append_child("version").text() = 1;
        entry.append_child("changes").text() = package.name.c_str();
        entry.append_child("label").text() = package.template_path.c_str();
    }
    std::ostringstream text;
    list.save(text, "  ");
    return text.str();
}

void writeCatalogue(const ContentFolders& folders, JobOutput& output) {
    const Catalogue catalogue = Catalogue::read(folders);
    output.addMirrorFile(std::string(catalogue_paths::kVersionList), versionList(catalogue));
    Bundle bundle;
    bundle.addTemplate(std::string(catalogue_paths::kPermits), permitManager(catalogue.permits));
    addInfoTemplates(catalogue, folders, bundle);
    output.addBuiltIn(bundle);
}

}  // namespace

// The catalogue runs after the routes, stock and pictures because it looks for card pictures in
// the output and reads package sizes from the mirror; before them it would settle for icons and
// sizes of 0. bind_front keeps its own copy of the folders in each job, so the jobs do not refer
// to the argument after the call.
std::vector<Job> catalogueJobs(const ContentFolders& folders) {
    return {
        {.name = "languages",
         .inputs = {"content/texts", "tools/content/catalogue"},
         .run = std::bind_front(writeLanguages, folders)},
        {.name = "catalogue",
         .inputs = {"content/permits", "content/routes", "content/stock", "tools/content/catalogue",
                    "tools/content/routes/plan", "src/core/catalogue", "src/progression/permits"},
         .after = {"routes/", "stock/", "pictures/"},
         .run = std::bind_front(writeCatalogue, folders)}};
}

}  // namespace velmora
