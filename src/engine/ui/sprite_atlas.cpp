/*
 * Rasterises sprites on demand into a shared atlas and remembers the region of each sprite and
 * scale step. `Place` looks up or creates an entry, and `Rasterize` decodes the sprite and adds
 * its pixels. When there is no room, a flag is raised that `ClearIfFull` later answers by emptying
 * everything.
 */
#include "engine/ui/sprite_atlas.h"

#include "engine/core/log.h"
#include "engine/ui/sprite.h"

#include <SDL_image.h>

namespace Velkaro::Engine {

namespace {

/// Sizes are rounded up to these steps, so that a growing image is not rasterised in every frame.
constexpr float StepsPerDoubling = 3;
constexpr float LongestSide = 1536;
constexpr float SmallestScale = 1.0f / 16;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Null when the file is broken.
Surface Decode(const Sprite& sprite, int width) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(sprite.Source().data(), static_cast<int>(sprite.Source().size())), &SDL_RWclose);
    // A height of 0 lets SDL_image derive it from the width, keeping the proportions.
    if (!sprite.IsImage())
        return {IMG_LoadSizedSVG_RW(source.get(), width, 0), &SDL_FreeSurface};

    const Surface picture(IMG_LoadPNG_RW(source.get()), &SDL_FreeSurface);
    const int height = CeilToInt(width * sprite.Size().y / sprite.Size().x);
    Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (!picture || !scaled || SDL_SoftStretchLinear(picture.get(), nullptr, scaled.get(), nullptr) != 0)
        scaled.reset();
    return scaled;
}

} // namespace

Rect SpriteAtlas::Place(const Sprite& sprite, float pixelsPerUnit) {
    const float largestScale = LongestSide / std::max(sprite.Size().x, sprite.Size().y);
    // A scale of 1.5 gives log2 0.585, times 3 is 1.75, so step 2 and a real scale of 1.59.
    // Rounding up avoids enlarging a picture that is too small.
    const int step = CeilToInt(std::log2(Clamp(pixelsPerUnit, SmallestScale, largestScale)) * StepsPerDoubling);
    Entry& entry = _entries[{&sprite, step}];
    // The key holds a bare address, which a new sprite may reuse after the old one is gone; the
    // lifetime tells them apart.
    if (!entry.sprite.IsAlive())
        entry = {sprite.GetLifetime(), Rasterize(sprite, std::exp2(step / StepsPerDoubling))};
    return entry.region;
}

// After true, regions handed out earlier no longer hold and must be requested again.
bool SpriteAtlas::ClearIfFull() {
    if (!std::exchange(_full, false))
        return false;
    _atlas.Clear();
    _entries.clear();
    return true;
}

Rect SpriteAtlas::Rasterize(const Sprite& sprite, float pixelsPerUnit) {
    const int width = std::max(1, CeilToInt(sprite.Size().x * pixelsPerUnit));
    const Surface surface = Decode(sprite, width);
    if (!surface) {
        Log::Error("Cannot draw the sprite {}: {}", sprite.Path(), SDL_GetError());
        // The empty region is stored by `Place`, so a broken sprite is not decoded and logged
        // again at this step while its entry lasts.
        return {};
    }

    const std::optional<Vec2Int> at =
        _atlas.Add({surface->w, surface->h}, static_cast<const std::uint8_t*>(surface->pixels), surface->pitch);
    if (!at) {
        // The empty region stays in the entry too, until `ClearIfFull` removes it.
        _full = true;
        return {};
    }
    // From the middle of the outermost pixels, so that an edge does not fade into the gap beside it.
    return {at->x + 0.5f, at->y + 0.5f, width - 1.0f, width * sprite.Size().y / sprite.Size().x - 1};
}

} // namespace Velkaro::Engine
