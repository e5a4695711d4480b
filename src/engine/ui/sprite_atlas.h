#pragma once

#include "engine/ui/atlas.h"

#include <map>

namespace Velkaro::Engine {

class Sprite;

/// Every sprite that has been drawn, at the sizes it was drawn at, in one texture.
class SpriteAtlas final : public Object {
public:
    const Texture& GetTexture() const { return _atlas.GetTexture(); }

    /// The pixels that show a sprite at no less than this many to the unit. Empty when it is broken or found no room.
    Rect Place(const Sprite& sprite, float pixelsPerUnit);
    /// Starts over if a sprite has found no room, and says so: all that was drawn must then be drawn again.
    bool ClearIfFull();

private:
    struct Entry {
        Lifetime sprite;
        Rect region;
    };

    Rect Rasterize(const Sprite& sprite, float pixelsPerUnit);

    Atlas _atlas{TextureFormat::Rgba, {4096, 4096}};
    std::map<std::pair<const Sprite*, int>, Entry> _entries;
    bool _full = false;
};

} // namespace Velkaro::Engine
