/*
 * Keeps pixels in tightly packed rows, together with a single span of rows that changed.
 * Construction and resizing both pass through the same bounds-checked copy as a plain write.
 * Encoding lends the pixels to an SDL surface and collects the PNG in memory.
 */
#include "engine/render/texture.h"

#include "engine/core/error.h"

#include <SDL_image.h>
#include <cstring>

namespace Velkaro::Engine {

// Starting from size 0 leaves Resize with nothing to copy over.
Texture::Texture(Vec2Int size, TextureFormat format) : _size(0), _format(format) {
    Resize(size);
}

void Texture::Write(Vec2Int at, Vec2Int size, const std::uint8_t* pixels, int pitch) {
    if (at.x < 0 || at.y < 0 || at.x + size.x > _size.x || at.y + size.y > _size.y)
        throw Error("{}x{} pixels at {},{} do not fit a texture of {}x{}", size.x, size.y, at.x, at.y, _size.x,
                    _size.y);
    if (size.x <= 0 || size.y <= 0)
        return;

    for (int row = 0; row < size.y; ++row)
        std::memcpy(&_pixels[((at.y + row) * _size.x + at.x) * BytesPerPixel()], pixels + row * pitch,
                    size.x * BytesPerPixel());

    // An equal pair means that nothing changed. The span only grows: after rows 2 to 5, a write to
    // rows 8 and 9 makes it 2 to 10, with the untouched rows between.
    auto& [first, end] = _changedRows;
    first = first == end ? at.y : std::min(first, at.y);
    end = std::max(end, at.y + size.y);
}

void Texture::Resize(Vec2Int size) {
    size = glm::max(size, 1);
    const Vec2Int oldSize = std::exchange(_size, size);
    const auto old = std::exchange(_pixels, std::vector<std::uint8_t>(size.x * size.y * BytesPerPixel()));
    Write({0, 0}, glm::min(oldSize, size), old.data(), oldSize.x * BytesPerPixel());
    // Replaces the span that Write noted, as the new rows outside the copied block count too.
    _changedRows = {0, size.y};
}

std::string EncodePng(const Texture& picture) {
    if (picture.Format() != TextureFormat::Rgba)
        throw Error("Only a colour texture can be written as a PNG");

    const Vec2Int size = picture.Size();
    // The surface borrows the pixels, so the picture has to stay as it is until the surface is
    // freed.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.Pixels().data()), size.x, size.y, 32,
                                           size.x * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);

    // Noise does not compress, and grows by a filter byte a row and the chunk headers.
    std::string bytes(picture.Pixels().size() * 2 + 1024, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> sink(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    if (!surface || !sink || IMG_SavePNG_RW(surface.get(), sink.get(), 0) != 0)
        throw Error("Cannot encode a PNG: {}", SDL_GetError());
    // The sink is still open, as the 0 above leaves closing to its owner, and its position is the
    // length of the file.
    bytes.resize(SDL_RWtell(sink.get()));
    return bytes;
}

} // namespace Velkaro::Engine
