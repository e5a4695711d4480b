#pragma once

#include "engine/render/texture.h"

#include <optional>

namespace Velkaro::Engine {

/// A texture that is filled shelf by shelf, and grows downwards as far as it may.
class Atlas {
public:
    Atlas(TextureFormat format, Vec2Int maxSize);

    const Texture& GetTexture() const { return _texture; }

    /// The top left corner of where the pixels went; none when there is no room left.
    std::optional<Vec2Int> Add(Vec2Int size, const std::uint8_t* pixels, int pitch);
    void Clear();

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    Shelf* FindShelf(Vec2Int size);

    Texture _texture;
    int _maxHeight;
    std::vector<Shelf> _shelves;
};

} // namespace Velkaro::Engine
