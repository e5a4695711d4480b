/*
 * Packs small pictures into one texture, in rows that fill from left to right and are stacked
 * downwards. Each picture goes to the first row that suits it, or opens a new one below the last.
 */
#include "engine/ui/atlas.h"

#include <bit>

namespace Velkaro::Engine {

namespace {

/// Keeps neighbours out of each other's first mipmaps.
constexpr int Gap = 4;
constexpr int FirstHeight = 256;

} // namespace

Atlas::Atlas(TextureFormat format, Vec2Int maxSize)
    : _texture({maxSize.x, FirstHeight}, format), _maxHeight(maxSize.y) {}

std::optional<Vec2Int> Atlas::Add(Vec2Int size, const std::uint8_t* pixels, int pitch) {
    Shelf* shelf = FindShelf(size + Gap);
    if (!shelf)
        return std::nullopt;
    const Vec2Int at(shelf->used, shelf->top);
    shelf->used += size.x + Gap;
    _texture.Write(at, size, pixels, pitch);
    return at;
}

void Atlas::Clear() {
    _shelves.clear();
    const int width = _texture.Size().x;
    _texture.Resize({1, 1});
    _texture.Resize({width, FirstHeight});
}

Atlas::Shelf* Atlas::FindShelf(Vec2Int size) {
    const int width = _texture.Size().x;
    // A shelf may be at most half as tall again as what goes in, gap included: a height of 20 fits
    // shelves of 20 to 30, so low pictures don't waste tall rows.
    for (Shelf& shelf : _shelves)
        if (size.y <= shelf.height && size.y * 3 >= shelf.height * 2 && shelf.used + size.x <= width)
            return &shelf;

    const int top = _shelves.empty() ? Gap : _shelves.back().top + _shelves.back().height;
    if (Gap + size.x > width || top + size.y > _maxHeight)
        return nullptr;
    // Grows to a power of two, up to the limit: a need of 300 rows gives 512.
    if (top + size.y > _texture.Size().y)
        _texture.Resize({width, std::min<int>(_maxHeight, std::bit_ceil<unsigned>(top + size.y))});
    // The pointer holds only until another shelf is added, as the vector may move.
    return &_shelves.emplace_back(Shelf{top, size.y, Gap});
}

} // namespace Velkaro::Engine
