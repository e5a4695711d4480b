#pragma once

#include "engine/ui/atlas.h"

#include <filesystem>
#include <memory>
#include <unordered_map>

namespace Velkaro::Engine {

/// Where a font file of that name is installed.
std::optional<std::filesystem::path> FindSystemFont(std::string_view fileName);

/// A glyph's distance field: its pixels in the atlas, and where they go from the pen, in font sizes.
struct GlyphImage {
    Rect region;
    Rect box;
};

struct Glyph {
    /// In font sizes.
    float advance = 0;
    std::size_t face = 0;
    unsigned index = 0;
    std::optional<GlyphImage> image;
};

/// The interface's typeface, with a fallback for what it lacks. Each glyph is one distance field, made when it is first
/// drawn, which serves every size and outline.
class Font final : public Object {
public:
    /// Throws when none of the faces is installed.
    Font();
    ~Font() override;

    /// The field's value at that distance outside a letter, in font sizes.
    static std::uint8_t EdgeFor(float distance);

    const Texture& GetTexture() const { return _atlas.GetTexture(); }
    /// Stays where it is for as long as the font.
    Glyph& Find(char32_t character);
    const GlyphImage& ImageOf(Glyph& glyph);

private:
    struct Faces;

    GlyphImage Render(const Glyph& glyph);

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, Glyph> _glyphs;
    Atlas _atlas{TextureFormat::Distance, {2048, 4096}};
};

} // namespace Velkaro::Engine
