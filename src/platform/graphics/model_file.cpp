/*
 * Parses a binary glTF file once and keeps the parsed model, from which meshes are decoded on
 * demand. `geometry` runs each primitive of a mesh through `append`, which reads attributes and
 * indices through a `Column` and joins them into one vertex and one index list. `bounds` and
 * `decodedSize` read only the accessors' stated limits and counts. Malformed data surfaces as a
 * standard logic error, from a checked `at` or an explicit throw, and `naming` turns it into a
 * `ContentError` with the file's name.
 */
#include "platform/graphics/model_file.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cmath>
#include <cstring>

namespace velmora {
namespace {

// Copies the bytes out because nothing guarantees that they are aligned for `Number`. A normalized
// value is divided by the type's largest: an unsigned byte of 51 becomes 51 / 255 = 0.2.
template <class Number>
double numberAt(const unsigned char* bytes, bool normalized) {
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    return normalized ? static_cast<double>(number) / std::numeric_limits<Number>::max() : number;
}

/// One accessor, checked to lie inside its buffer.
class Column {
public:
    // A reference that the file leaves out is -1, which becomes a huge unsigned index here, so
    // `at` throws for it as for one past the end.
    Column(const tinygltf::Model& model, int index) : accessor(model.accessors.at(index)) {
        const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = model.buffers.at(view.buffer).data;
        part_size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        parts = tinygltf::GetNumComponentsInType(accessor.type);
        stride = accessor.ByteStride(view);
        // ByteStride gives -1 for a layout that it cannot make sense of, and more than four parts
        // would not fit the vector that `at` returns. Holding both offsets to the buffer's size
        // first keeps their sum below from wrapping around.
        if (stride <= 0 || parts > 4 ||
            std::max({view.byteOffset, accessor.byteOffset, size()}) > buffer.size()) {
            throw std::out_of_range("an accessor is malformed");
        }
        const std::size_t offset = view.byteOffset + accessor.byteOffset;
        // The last row needs only its own bytes, not a whole stride. With 100 bytes, offset 4 and
        // rows of 12 at stride 12, (100 - 4 - 12) / 12 = 7 rows may precede the last, so 8 fit and
        // end exactly at 100.
        const std::size_t last_row = static_cast<std::size_t>(parts) * part_size;
        // Divided rather than multiplied, so that no count is large enough to wrap around.
        if (size() == 0 || offset + last_row > buffer.size() ||
            (size() - 1) > (buffer.size() - offset - last_row) / static_cast<std::size_t>(stride)) {
            throw std::out_of_range("an accessor overruns its buffer");
        }
        start = buffer.data() + offset;
    }

    std::size_t size() const { return accessor.count; }

    /// Parts that the file leaves out are 1.
    glm::dvec4 at(std::size_t row) const {
        // The constructor has checked this column's own rows, but `append` asks for as many as
        // there are positions, and another attribute may have fewer.
        if (row >= size()) throw std::out_of_range("an attribute is too short");
        glm::dvec4 value(1);
        for (int part = 0; part < parts; ++part) {
            value[part] = read(start + row * stride + static_cast<std::size_t>(part) * part_size);
            // Nothing downstream can place, light or colour a vertex by these.
            if (!std::isfinite(value[part]))
                throw std::out_of_range("an attribute is not a number");
        }
        return value;
    }

private:
    // Only bytes and shorts can be normalized. A double holds each 32-bit unsigned integer
    // exactly, so large indices come through unrounded.
    double read(const unsigned char* bytes) const {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_BYTE:
                return numberAt<std::int8_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return numberAt<std::uint8_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_SHORT:
                return numberAt<std::int16_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return numberAt<std::uint16_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return numberAt<std::uint32_t>(bytes, false);
            default: return numberAt<float>(bytes, false);
        }
    }

    // The accessor and the start both point into the model, so a column must not outlive it.
    const tinygltf::Accessor& accessor;
    const unsigned char* start;
    int part_size, parts, stride;
};

// Adds one primitive behind those already joined. Its indices count from its own first vertex and
// are shifted by `first`: after a primitive of 4 vertices, index 0 of the next becomes 4. A throw
// can leave the geometry half extended, so the caller must drop it then.
void append(Geometry& geometry, const tinygltf::Model& model,
            const tinygltf::Primitive& primitive) {
    using Vertex = Geometry::Vertex;
    const std::size_t first = geometry.vertices.size();
    // Positions are required, and their count decides how many vertices the primitive has.
    const std::size_t count = Column(model, primitive.attributes.at("POSITION")).size();
    // Checked before memory is taken. The subtraction cannot wrap, since each earlier primitive
    // passed this same check and `first` is therefore within the limit.
    if (count > ModelFile::kLargestVertices - first) {
        throw std::out_of_range("a mesh has more vertices than it may");
    }
    geometry.vertices.resize(first + count);
    // An attribute that the file lacks leaves the defaults of `Vertex` in place: normal up,
    // texture corner 0, white.
    const auto fill = [&](const char* attribute, auto assign) {
        if (!primitive.attributes.contains(attribute)) return;
        const Column column(model, primitive.attributes.at(attribute));
        for (std::size_t i = 0; i < count; ++i) assign(geometry.vertices[first + i], column.at(i));
    };
    fill("POSITION", [](Vertex& vertex, Vec4 value) { vertex.position = value; });
    fill("NORMAL", [](Vertex& vertex, Vec4 value) { vertex.normal = value; });
    fill("TEXCOORD_0", [](Vertex& vertex, Vec4 value) { vertex.uv = value; });
    // A colour of three parts gets its opacity of 1 from `Column::at`.
    fill("COLOR_0", [](Vertex& vertex, Vec4 value) { vertex.color = toPixel(value); });

    // Without indices, the vertices are used in the order in which they are stored.
    if (primitive.indices < 0) {
        for (std::size_t i = 0; i < count; ++i) geometry.indices.push_back(first + i);
        return;
    }
    const Column indices(model, primitive.indices);
    if (indices.size() > ModelFile::kLargestIndices - geometry.indices.size()) {
        throw std::out_of_range("a mesh has more indices than it may");
    }
    geometry.indices.reserve(geometry.indices.size() + indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const double index = indices.at(i).x;
        // Compared with this primitive's own count before the shift; otherwise an index too large
        // for it could land on a vertex of another primitive.
        if (!(index >= 0 && index < static_cast<double>(count)))
            throw std::out_of_range("an index names no vertex");
        geometry.indices.push_back(first + static_cast<std::size_t>(index));
    }
}

/// A model from a package must not be able to name files of this machine.
void shutOutFiles(tinygltf::TinyGLTF& loader) {
    tinygltf::FsCallbacks no_files{};
    loader.SetFsCallbacks(no_files);
    // Reports success without decoding anything, so images cost no time and cannot fail the load;
    // only meshes are read from the model.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
}

// Runs `read` and passes its result through. The exceptions of `at`, like the ones thrown in this
// file for bad data, derive from std::logic_error; others, such as std::bad_alloc, go on
// unchanged.
template <class Read>
auto naming(const std::string& file, Read read) {
    try {
        return read();
    } catch (const std::logic_error& failure) {
        throw ContentError(fmt::format("\"{}\" is damaged: {}", file, failure.what()));
    }
}

}  // namespace

ModelFile::ModelFile(std::string file, ByteView bytes)
    : name(std::move(file)), model(std::make_unique<tinygltf::Model>()) {
    tinygltf::TinyGLTF loader;
    shutOutFiles(loader);
    std::string errors;
    std::string warnings;
    naming(name, [&] {
        // The loader reports failure by its return value; throwing here lets `naming` add the
        // file's name to the loader's message.
        if (!loader.LoadBinaryFromMemory(model.get(), &errors, &warnings, bytes.data(),
                                         bytes.size())) {
            throw std::invalid_argument(errors);
        }
    });
}

// Defined here because the header only declares tinygltf::Model, and the unique pointer needs the
// complete type to delete it.
ModelFile::~ModelFile() = default;

Asset<ModelFile> ModelFile::load(AssetLibrary& library, std::string_view file) {
    return std::make_shared<ModelFile>(std::string(file), library.read(file));
}

// If several meshes share a name, the first is found.
std::size_t ModelFile::indexOf(std::string_view mesh_name) const {
    const auto found = std::ranges::find(model->meshes, mesh_name, &tinygltf::Mesh::name);
    if (found == model->meshes.end()) {
        throw ContentError(fmt::format("\"{}\" has no mesh \"{}\"", name, mesh_name));
    }
    return found - model->meshes.begin();
}

// Two opposite corners are enough for each primitive's box. A file that states no limits for its
// positions has empty lists there, so `at` throws and the mesh counts as damaged.
Bounds ModelFile::bounds(std::size_t mesh) const {
    return naming(name, [&] {
        Bounds box;
        for (const tinygltf::Primitive& primitive : model->meshes.at(mesh).primitives) {
            const auto& positions = model->accessors.at(primitive.attributes.at("POSITION"));
            for (const auto* limit : {&positions.minValues, &positions.maxValues}) {
                box.include(Vec3(limit->at(0), limit->at(1), limit->at(2)));
            }
        }
        return box;
    });
}

std::size_t ModelFile::meshCount() const {
    return model->meshes.size();
}

std::size_t ModelFile::decodedSize(std::size_t mesh) const {
    return naming(name, [&] {
        std::size_t bytes = 0;
        for (const tinygltf::Primitive& primitive : model->meshes.at(mesh).primitives) {
            const auto& positions = model->accessors.at(primitive.attributes.at("POSITION"));
            // Counts are capped just above the limit, so that an absurd one cannot overflow the
            // sum's products yet still shows as too large: 2^40 vertices count as 2^20 + 1.
            const std::size_t vertices = std::min(positions.count, kLargestVertices + 1);
            // Matches `append`, which makes one index per vertex when the file has none.
            const std::size_t indices =
                primitive.indices < 0
                    ? vertices
                    : std::min(model->accessors.at(primitive.indices).count, kLargestIndices + 1);
            bytes += vertices * sizeof(Geometry::Vertex) + indices * sizeof(std::uint32_t);
        }
        return bytes;
    });
}

Geometry ModelFile::geometry(std::size_t mesh) const {
    return naming(name, [&] {
        // Built in a local, so a primitive that throws leaves no partly joined mesh behind.
        Geometry joined;
        for (const auto& primitive : model->meshes.at(mesh).primitives)
            append(joined, *model, primitive);
        return joined;
    });
}

}  // namespace velmora
