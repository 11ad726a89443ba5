/*
 * Turns UTF-8 text into glyph ids with advances, and glyph ids into coverage bitmaps. HarfBuzz
 * shapes and FreeType draws from the same file, so an id from `shape` means the same glyph in
 * `rasterise` if the same `Font` is given. `faceOf` opens each face at its first use and keeps it
 * in a static table that later calls share.
 */
#include "platform/ui/type/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/storage/folders.h"

namespace velmora::fonts {
namespace {

// In the order of `Font`, whose value is the index here: `Icons` is 3.
constexpr std::array kFileNames{"Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf",
                                "MaterialIcons-Regular.ttf"};
/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;
/// Figures of one width keep counters and clocks from jittering.
constexpr hb_tag_t kTabularFigures = HB_TAG('t', 'n', 'u', 'm');

template <class T, auto destroy>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;

/// One font file, opened for shaping and for rasterising.
struct Face {
    // Members are destroyed in reverse order, so the face is closed before the library that it
    // belongs to.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;

    explicit Face(const std::string& path) {
        FT_Library new_library = nullptr;
        FT_Init_FreeType(&new_library);
        library.reset(new_library);
        FT_Face new_face = nullptr;
        // The slot in `faceOf` stays empty after this, so the next call tries the file again.
        if (FT_New_Face(new_library, path.c_str(), 0, &new_face) != 0) {
            throw std::runtime_error("Cannot read the font " + path);
        }
        outlines.reset(new_face);
        // HarfBuzz counts references: the font keeps the tables and the tables keep the file, so
        // both locals may go.
        const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
        shaper.reset(hb_font_create(tables.get()));
    }
};

Face& faceOf(Font font) {
    static std::array<std::optional<Face>, kFileNames.size()> faces;
    const auto index = static_cast<std::size_t>(font);
    if (!faces[index]) {
        faces[index].emplace(folders::builtIn() / "fonts" / kFileNames[index]);
    }
    return *faces[index];
}

bool isFigure(char character) {
    return character >= '0' && character <= '9';
}

/// The feature also widens dashes and brackets, so it is switched on for numbers alone. A figure
/// in a name such as "E1" is none.
std::vector<hb_feature_t> tabularFiguresOf(std::string_view text) {
    // Ranges are half-open byte offsets, as the buffer's clusters are: "E1 20" gives 3 to 4 and 4
    // to 5, and nothing for the 1.
    std::vector<hb_feature_t> features;
    for (unsigned index = 0; index < text.size(); ++index) {
        const bool in_name = index > 0 && text[index - 1] >= 'A' && text[index - 1] <= 'Z';
        if (isFigure(text[index]) && !in_name)
            features.push_back({kTabularFigures, 1, index, index + 1});
    }
    return features;
}

}  // namespace

std::vector<ShapedGlyph> shape(Font font, std::string_view utf8) {
    const Face& face = faceOf(font);
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), utf8.data(), static_cast<int>(utf8.size()), 0, -1);
    // Set before the guess, which then fills in only script and direction and does not take the
    // language from the system.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    const std::vector<hb_feature_t> features = tabularFiguresOf(utf8);
    hb_shape(face.shaper.get(), buffer.get(), features.data(),
             static_cast<unsigned>(features.size()));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // No scale is set on the font, so advances come in font units: 1024 of 2048 per em is 0.5.
    const float em = face.outlines->units_per_EM;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned index = 0; index < count; ++index) {
        // After shaping, `codepoint` holds a glyph index, no longer a character.
        glyphs[index] = {infos[index].codepoint,
                         static_cast<float>(positions[index].x_advance) / em, infos[index].cluster};
    }
    return glyphs;
}

std::optional<std::uint32_t> findIcon(std::string_view name) {
    static std::map<std::string, std::optional<std::uint32_t>, std::less<>> known;
    auto found = known.find(name);
    if (found == known.end()) {
        // The icon font joins the letters of each name it knows into one ligature.
        const std::vector<ShapedGlyph> glyphs = shape(Font::Icons, name);
        // "train" is found if its five letters come back as one glyph. A single letter is one
        // glyph anyway and proves nothing.
        const bool joined = glyphs.size() == 1 && name.size() > 1;
        found = known.emplace(name, joined ? std::optional(glyphs[0].id) : std::nullopt).first;
    }
    return found->second;
}

GlyphBitmap rasterise(Font font, std::uint32_t glyph, float pixel_size, float shift) {
    const FT_Face face = faceOf(font).outlines.get();
    FT_Vector offset{std::lround(shift * kSubpixels), 0};
    // The transform stays with the face, so it is set even for no shift. A shift of 0.25 becomes
    // 16.
    FT_Set_Transform(face, nullptr, &offset);
    const FT_Int32 hinting = font == Font::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (FT_Set_Char_Size(face, 0, std::lround(pixel_size * kSubpixels), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | hinting) != 0) {
        return {};
    }

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width),
                       static_cast<int>(source.rows),
                       face->glyph->bitmap_left,
                       face->glyph->bitmap_top,
                       {}};
    for (int row = 0; row < bitmap.height; ++row) {
        // A source row may be padded to `pitch` bytes; only `width` bytes of each are kept, so the
        // rows lie without gaps.
        std::copy_n(source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch, bitmap.width,
                    std::back_inserter(bitmap.pixels));
    }
    return bitmap;
}

}  // namespace velmora::fonts
