/*
 * Decodes an image file held in memory and makes a sprite of it, whose source is the pixels
 * encoded anew as PNG. Null when SDL cannot decode or convert the image.
 */
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

#include <SDL_image.h>

namespace Velkaro::Engine {

std::shared_ptr<Sprite> Sprite::FromImage(std::string_view bytes) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), true), &SDL_FreeSurface);
    if (!decoded)
        return nullptr;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba)
        return nullptr;

    Texture pixels({rgba->w, rgba->h}, TextureFormat::Rgba);
    // SDL may pad its rows, so the pitch goes along and is not taken to be four bytes times the
    // width.
    pixels.Write({0, 0}, pixels.Size(), static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
    auto sprite = std::make_shared<Sprite>();
    sprite->_source = EncodePng(pixels);
    sprite->_size = Vec2(pixels.Size());
    return sprite;
}

} // namespace Velkaro::Engine
