/*
 * Builds small binary glTF files by hand, packs each with one template into a zipped bundle, and
 * checks that Package::fromBytes throws a ContentError for those that could not be drawn. The
 * refusal is expected as the package opens, so no template is loaded here. The bad models differ
 * from a good one in an index, in a stated count or in how often one data block is reused, and a
 * well-formed model takes the same path last.
 */
#include "content/kit/bundle.h"
#include "content/kit/template_node.h"
#include "platform/assets/package.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A binary glTF file of `meshes` meshes of `parts` parts each, all of whose parts have the
/// positions of one data block of `vertices` vertices, and indices if any are given.
std::string modelFile(std::size_t vertices, int meshes, int parts,
                      const std::vector<std::uint32_t>& indices = {},
                      std::string_view stated_count = "") {
    // Three 4-byte floats a vertex, all zero, which agrees with the min and max stated below. The
    // indices follow at once, so index_start is both the length of the first view and the offset
    // of the second.
    std::string data(vertices * 12, '\0');
    const std::size_t index_start = data.size();
    for (const std::uint32_t index : indices) {
        data.append(reinterpret_cast<const char*>(&index), sizeof index);
    }
    // Left open here: the next line closes it, with or without a reference to accessor 1, which
    // exists only when indices are given.
    std::string primitive = R"({"attributes":{"POSITION":0})";
    primitive += indices.empty() ? "}" : R"(,"indices":1})";
    std::vector<std::string> all_parts(static_cast<std::size_t>(parts), primitive);
    std::vector<std::string> all_meshes(
        static_cast<std::size_t>(meshes),
        fmt::format(R"({{"primitives":[{}]}})", fmt::join(all_parts, ",")));
    // stated_count changes only the number in the JSON; the data block keeps its real size, so the
    // two can be made to disagree.
    std::string accessors = fmt::format(
        R"({{"bufferView":0,"componentType":5126,"count":{},"type":"VEC3","min":[0,0,0],)"
        R"("max":[0,0,0]}})",
        stated_count.empty() ? std::to_string(vertices) : std::string(stated_count));
    std::string views =
        fmt::format(R"({{"buffer":0,"byteOffset":0,"byteLength":{}}})", index_start);
    if (!indices.empty()) {
        accessors +=
            fmt::format(R"(,{{"bufferView":1,"componentType":5125,"count":{},"type":"SCALAR"}})",
                        indices.size());
        views += fmt::format(R"(,{{"buffer":0,"byteOffset":{},"byteLength":{}}})", index_start,
                             data.size() - index_start);
    }
    std::string json = fmt::format(
        R"({{"asset":{{"version":"2.0"}},"buffers":[{{"byteLength":{}}}],"bufferViews":[{}],)"
        R"("accessors":[{}],"meshes":[{}]}})",
        data.size(), views, accessors, fmt::join(all_meshes, ","));
    // Chunks of binary glTF are whole multiples of four bytes, JSON padded with spaces and data
    // with zeros: 37 bytes become 40.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    data.resize((data.size() + 3) / 4 * 4, '\0');
    const auto word = [](std::uint32_t value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    // The 28 is the 12-byte file header and two chunk headers of 8 bytes each. "BIN\0" needs its
    // length given, or the string would end before the zero byte.
    return "glTF" + word(2) + word(static_cast<std::uint32_t>(28 + json.size() + data.size())) +
           word(static_cast<std::uint32_t>(json.size())) + "JSON" + json +
           word(static_cast<std::uint32_t>(data.size())) + std::string("BIN\0", 4) + data;
}

// The template does not mention the model, so a complaint about the model comes from opening the
// package.
Bytes packageWith(const std::string& model) {
    Bundle bundle;
    bundle.addFile("stock/model.glb", model);
    bundle.addTemplate("stock/main", TemplateNode("Main"));
    const std::string zipped = bundle.zipped();
    return {zipped.begin(), zipped.end()};
}

using PackageModels = test::EngineTest;

TEST_F(PackageModels, AModelThatCannotBeDrawnRefusesThePackageAsItOpens) {
    struct Case {
        std::string model;
        std::string_view reason;
    };
    // Three vertices allow the indices 0 to 2, so 7 names none. The last two share one block of
    // 300,000 bytes: 4,000 meshes make 100 million vertices in all, and 50 parts put 1.25 million
    // into a single mesh.
    const std::vector<Case> cases{
        {modelFile(3, 1, 1, {0, 1, 7}), "an index names no vertex"},
        {modelFile(3, 1, 1, {}, "2147483648"), "an accessor is malformed"},
        {modelFile(3, 1, 1, {}, "18446744073709551615"), "an accessor is malformed"},
        // Many parts that share one block of data: small to download, huge to draw.
        {modelFile(25'000, 4'000, 1), "decodes to more than it may"},
        {modelFile(25'000, 1, 50), "more vertices than it may"}};
    for (const Case& given : cases) {
        SCOPED_TRACE(given.reason);
        const Bytes package = packageWith(given.model);
        EXPECT_THAT([&] { Package::fromBytes(package); },
                    ThrowsMessage<ContentError>(HasSubstr(given.reason)));
    }
    // Two meshes of two parts share their data here too, so sharing alone is no reason to refuse.
    EXPECT_NO_THROW(Package::fromBytes(packageWith(modelFile(3, 2, 2, {0, 1, 2}))));
}

}  // namespace
}  // namespace velmora
