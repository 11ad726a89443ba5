/*
 * Zips template texts by hand, opens them as packages and checks what loading gives: references
 * that lead to the copy's own parts, errors that name the place of a mistake, and damage that is
 * either refused or harmless. The component registered here has a plain reference and references
 * inside a list of structs, and it notes its number when Awake runs. That note tells a loaded
 * original, which has not woken, from a copy, which has.
 */
#include "platform/assets/template.h"

#include <zip.h>

#include "platform/assets/component_type.h"
#include "platform/assets/package.h"
#include "platform/scene/lifecycle.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Linked : public Component {
public:
    struct Link {
        Ref<Linked> other;
        VELMORA_FIELDS(Link, other);
    };

    int number = 0;
    std::vector<Link> links;
    Ref<Object> outside;
    // Not among the VELMORA_FIELDS. It stays -1 until Awake runs, and since the templates give 7
    // or leave the 0, it also shows whether the fields were filled before Awake.
    int number_at_awake = -1;

    VELMORA_FIELDS(Linked, number, links, outside);

protected:
    void Awake() override { number_at_awake = number; }
};
VELMORA_COMPONENT(Linked);

// "#b" names an id within this template and "@other" names another template, so the package must
// hold one called other as well.
constexpr std::string_view kPair = R"({"name": "Pair",
    "components": [{"component": "Linked", "links": [{"other": "#b"}], "outside": "@other"}],
    "children": [{"name": "B", "id": "b", "components": [{"component": "Linked", "number": 7}]}]})";

class Templates : public test::EngineTest {
protected:
    Bytes zipOf(const std::vector<std::pair<std::string, std::string_view>>& templates) {
        const auto file = data.path() / "package.zip";
        // ZIP_TRUNCATE starts an empty archive each time; the file name is the same for each call,
        // and one test calls this once per case.
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, text] : templates) {
            // The last argument of zip_source_buffer, 0, leaves the text with its owner. libzip
            // reads it only in zip_close, so the texts must live until then, and the file can be
            // read only after it.
            zip_file_add(archive, (name + ".template.json").c_str(),
                         zip_source_buffer(archive, text.data(), text.size(), 0), 0);
        }
        zip_close(archive);
        return files::read(file, files::kLargestSave);
    }

    Bytes pair() { return zipOf({{"pair", kPair}, {"other", R"({"name": "Other"})"}}); }
};

TEST_F(Templates, ACopyPointsAtItsOwnPartsAndOutlivesItsPackage) {
    const auto package = Package::fromBytes(pair());
    EXPECT_THAT(package->templateNames(), testing::ElementsAre("pair", "other"));
    const Ref<Object> original = package->load("pair");
    Object& copy = instantiate(*original);

    const Ref<Linked> inner = copy.component<Linked>()->links.at(0).other;
    EXPECT_EQ(copy.name, "Pair(Clone)");
    // Original and copy both have a child B with the number 7, so only the address shows that the
    // reference was turned to the copy's child.
    EXPECT_EQ(&inner->object(), &copy.child(0));
    EXPECT_EQ(inner->number_at_awake, 7);
    // Loading alone wakes nothing; instantiate does.
    EXPECT_EQ(original->child(0).component<Linked>()->number_at_awake, -1);
    EXPECT_EQ(copy.component<Linked>()->outside->name, "Other");

    package->unload(true);
    // Unloading takes the original away, and a Ref to it then reads as false, while the copy's
    // parts live on.
    EXPECT_FALSE(original);
    EXPECT_TRUE(inner);
}

TEST_F(Templates, AMistakeIsNamedAndLeavesNothingBehind) {
    // Each text is zipped under the name bad, so "@bad" refers to the template it stands in. A
    // wrong field or value is named by its path with indices from 0; text that does not parse is
    // named by its file.
    const std::pair<std::string_view, std::string_view> kCases[] = {
        {R"({"components": [{"component": "Virus"}]})", "unknown component \"Virus\""},
        {R"({"components": [{"component": "Linked", "outside": "#no"}]})", "\"#no\""},
        {R"({"components": [{"component": "Linked", "outside": "@bad"}]})", "back to itself"},
        {R"({"components": [{"component": "Linked", "nmuber": 1}]})", "components[0].nmuber"},
        {R"({"children": [{"position": [1, "2", 3]}]})", "children[0].position[1]"},
        {R"({"name": )", "bad.template.json"},
    };
    for (const auto& [json, complaint] : kCases) {
        // Outside the expectation, so the package must open in spite of its bad template: the
        // complaint belongs to load.
        const auto package = Package::fromBytes(zipOf({{"bad", json}}));
        EXPECT_THAT([&] { package->load("bad"); },
                    ThrowsMessage<ContentError>(HasSubstr(std::string(complaint))));
        // Objects built before the mistake was met must be gone again.
        EXPECT_EQ(Lifecycle::dormantRoot().childCount(), 0);
    }
}

TEST_F(Templates, ADamagedPackageIsRefusedOrUnharmed) {
    const Bytes whole = pair();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Every length from nothing to one byte short must be refused.
        EXPECT_THROW(Package::fromBytes(ByteView(whole).first(i)), ContentError);
        Bytes flipped = whole;
        // Inverts all eight bits, so the byte is sure to differ. After that either a ContentError
        // or a correct load passes; any other exception leaves the try block and fails the test.
        flipped[i] ^= 0xFF;
        try {
            // Dates and attributes carry no checksum, so some flips go unnoticed and do no harm.
            Object& loaded = Package::fromBytes(flipped)->load("pair");
            EXPECT_EQ(loaded.child(0).component<Linked>()->number, 7);
        } catch (const ContentError&) {
        }
    }
}

}  // namespace
}  // namespace velmora
