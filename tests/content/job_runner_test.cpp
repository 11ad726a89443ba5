/*
 * Runs two small jobs in a temporary folder and checks which of them are built again after each
 * change. The second job reads the file that the first one makes, so a changed description has to
 * pass through both. Each build() works on the same folders, so the result of a call depends on
 * the calls before it.
 */
#include "content/frame/job_runner.h"

#include <gmock/gmock.h>

#include "content/frame/description.h"
#include "content/frame/source_files.h"
#include "platform/storage/files.h"
#include "support/paths.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// "first" copies a word out of its description, and "second" copies what "first" made.
class JobRunner : public testing::Test {
protected:
    JobRunner() { describe(R"({"word": "one"})"); }

    void describe(std::string_view text) const { files::write(description, asBytes(text)); }
    BuildReport build() const { return runJobs(jobs, folders, 2); }

    test::TemporaryFolder root;
    // Members are set up in this order: the folders need root, and description needs the folders.
    // The constructor body writes the description only after that.
    ContentFolders folders{root.path(), root.path() / "out"};
    std::filesystem::path description = folders.content() / "word.json";
    // "second" is listed ahead of "first" on purpose: only its .after entry can bring about the
    // order that the tests expect.
    std::vector<Job> jobs{
        {.name = "second",
         .after = {"first"},
         .run = [this](JobOutput& out) { out.addData("b", readBytes(folders.data() / "a")); }},
        {.name = "first",
         .inputs = {"content"},
         .run =
             [this](JobOutput& out) {
                 // Added before the description can fail, so a failed run has something that must
                 // not be left in the output.
                 out.addData("early", "made before the description is read");
                 out.addData("a", Description::load(description).get<std::string>("word"));
             }},
    };
};

TEST_F(JobRunner, RunsOnlyWhatIsOutOfDate) {
    EXPECT_THAT(build().built, ElementsAre("first", "second"));
    EXPECT_THAT(build().built, IsEmpty());

    // The output of "first" is untouched, so only the job whose file is gone runs again.
    std::filesystem::remove(folders.data() / "b");
    EXPECT_THAT(build().built, ElementsAre("second"));

    describe(R"({"word": "two"})");
    EXPECT_THAT(build().built, ElementsAre("first", "second"));
    EXPECT_EQ(readBytes(folders.data() / "b"), "two");
}

TEST_F(JobRunner, AMistakeIsNamedAndLeavesNothingHalfBuilt) {
    describe(R"({"word": 7})");
    EXPECT_THAT(build().errors, ElementsAre(HasSubstr("word.json: word: expected a text")));
    EXPECT_THAT(filesIn(folders.output), IsEmpty());
}

TEST_F(JobRunner, RemovesTheFilesOfAJobThatIsGone) {
    build();
    // This erases "second", the first in the list, so its file "b" has to go.
    jobs.erase(jobs.begin());
    build();
    EXPECT_THAT(filesIn(folders.data()),
                ElementsAre(folders.data() / "a", folders.data() / "early"));
}

}  // namespace
}  // namespace velmora
