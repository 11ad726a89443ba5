#include "content/catalogue/catalogue_jobs.h"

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
    for (std::size_t i = 0; i < TextTable::languages().size(); ++i) {
        output.addData("languages/" + TextTable::languages()[i] + ".json", texts.languageFile(i));
    }
}

void writeCatalogue(const ContentFolders& folders, JobOutput& output) {
    const Catalogue catalogue = Catalogue::read(folders);
    Bundle bundle;
    bundle.addTemplate(std::string(catalogue_paths::kPermits), permitManager(catalogue.permits));
    addInfoTemplates(catalogue, folders, bundle);
    output.addBuiltIn(bundle);
}

}  // namespace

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
