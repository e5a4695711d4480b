#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <span>
#include <string>
#include <vector>

namespace Velkaro::Engine {

enum class TextureFormat {
    /// Four bytes a pixel: sRGB with straight alpha. Drawn with mipmaps, so leave a few pixels between atlas entries.
    Rgba,
    /// One byte a pixel: a distance field whose edge lies at 128, with more inside.
    Distance,
};

/// Pixels in main memory; the renderer uploads the rows that changed. Row 0 is the top one, and has v = 0.
class Texture : public Object {
public:
    /// All zero: transparent, or far outside.
    Texture(Vec2Int size, TextureFormat format);

    Vec2Int Size() const { return _size; }
    TextureFormat Format() const { return _format; }
    int BytesPerPixel() const { return _format == TextureFormat::Rgba ? 4 : 1; }
    std::span<const std::uint8_t> Pixels() const { return _pixels; }

    /// Copies a block whose rows start `pitch` bytes apart. Throws when it does not fit.
    void Write(Vec2Int at, Vec2Int size, const std::uint8_t* pixels, int pitch);
    /// What was drawn stays in the top left corner.
    void Resize(Vec2Int size);

    /// The first changed row and the one after the last, since the previous call.
    std::pair<int, int> TakeChangedRows() const { return std::exchange(_changedRows, {0, 0}); }

private:
    Vec2Int _size;
    TextureFormat _format;
    std::vector<std::uint8_t> _pixels;
    mutable std::pair<int, int> _changedRows;
};

/// The bytes of a PNG file.
std::string EncodePng(const Texture& picture);

} // namespace Velkaro::Engine
