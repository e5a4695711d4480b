/*
 * Turns characters into distance fields in an atlas, using FreeType and font files found on the
 * system. Find picks a face and an advance for a character and remembers them; ImageOf renders the
 * field on the first request and keeps the result in the glyph. Lengths leave here in font sizes,
 * so the pixel size of the field stays internal.
 */
#include "engine/ui/font.h"

#include "engine/core/error.h"

#include <ft2build.h>

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

namespace Velkaro::Engine {

namespace {

namespace fs = std::filesystem;

constexpr int FieldPixelsPerEm = 80;
/// How far the field reaches beyond a letter, in its pixels: the limit for outlines.
constexpr FT_Int FieldSpread = 14;

constexpr std::string_view FaceFiles[] = {"Quicksand-Bold.ttf", "DejaVuSans-Bold.ttf"};
constexpr std::string_view FontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"};

} // namespace

// Folders are searched in order and the first match wins. Errors go into the error code instead of
// being thrown: a folder that cannot be opened gives an end iterator and is passed over.
std::optional<fs::path> FindSystemFont(std::string_view fileName) {
    for (const std::string_view folder : FontFolders) {
        std::error_code error;
        for (fs::recursive_directory_iterator file(folder, fs::directory_options::skip_permission_denied, error), end;
             file != end; file.increment(error))
            if (file->path().filename() == fileName)
                return file->path();
    }
    return std::nullopt;
}

struct Font::Faces {
    // Closing the library also frees the faces opened from it, so they are not closed one by one.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
};

Font::Font() : _faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&_faces->library) != 0)
        throw Error("Cannot start the font library");
    // The spread has to match the one EdgeFor computes with, or outlines would come out at the
    // wrong distance.
    FT_Property_Set(_faces->library, "bsdf", "spread", &FieldSpread);

    for (const std::string_view fileName : FaceFiles) {
        FT_Face face = nullptr;
        const std::optional<fs::path> path = FindSystemFont(fileName);
        // Glyph::face indexes this list, not FaceFiles: if the first file is missing, the second
        // takes index 0.
        if (path && FT_New_Face(_faces->library, path->c_str(), 0, &face) == 0 &&
            FT_Set_Pixel_Sizes(face, 0, FieldPixelsPerEm) == 0)
            _faces->faces.push_back(face);
    }
    if (_faces->faces.empty())
        throw Error("Neither {} nor {} is installed", FaceFiles[0], FaceFiles[1]);
}

Font::~Font() = default;

// The letter's edge is 128 and the value falls with distance: 0.07 font sizes are 5.6 of 14
// pixels, giving 128 * 0.6, rounded to 77. The floor of 16 is reached at about 0.153 font sizes,
// and larger distances give the same value.
std::uint8_t Font::EdgeFor(float distance) {
    return static_cast<std::uint8_t>(Clamp(RoundToInt(128 * (1 - distance * FieldPixelsPerEm / FieldSpread)), 16, 255));
}

Glyph& Font::Find(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew)
        return glyph;

    // Index 0 means that a face lacks the character. If all lack it, the last face stays chosen
    // with index 0, its glyph for missing characters.
    for (std::size_t face = 0; face < _faces->faces.size() && glyph.index == 0; ++face) {
        glyph.face = face;
        glyph.index = FT_Get_Char_Index(_faces->faces[face], character);
    }
    const FT_Face face = _faces->faces[glyph.face];
    // Unscaled metrics are in font units, so an advance of 600 with 1000 units per em becomes 0.6.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0)
        glyph.advance = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    return glyph;
}

const GlyphImage& Font::ImageOf(Glyph& glyph) {
    // An empty image is kept too, so a blank character or a failed rendering is not tried again.
    if (!glyph.image)
        glyph.image = Render(glyph);
    return *glyph.image;
}

GlyphImage Font::Render(const Glyph& glyph) {
    // A field made from the bitmap is quicker than one made from the outline, and right where contours overlap.
    const FT_Face face = _faces->faces[glyph.face];
    const FT_GlyphSlot slot = face->glyph;
    // The order matters: the first call leaves a bitmap in the slot, and the second replaces it
    // with the field made from it. A blank glyph such as a space stops at the width check.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || slot->bitmap.width == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        return {};

    const Vec2Int size(slot->bitmap.width, slot->bitmap.rows);
    const std::optional<Vec2Int> at = _atlas.Add(size, slot->bitmap.buffer, slot->bitmap.pitch);
    if (!at)
        return {};
    const Vec4 region(*at, size);
    // bitmap_top is the top row's height above the baseline, so subtracting the height gives the
    // bottom edge. Left -10, top 70 and size 60 by 90 give the box -0.125, -0.25, 0.75, 1.125.
    const Vec4 box = Vec4(slot->bitmap_left, slot->bitmap_top - size.y, size) / static_cast<float>(FieldPixelsPerEm);
    return {{region.x, region.y, region.z, region.w}, {box.x, box.y, box.z, box.w}};
}

} // namespace Velkaro::Engine
