#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/layout_types.h"

#include <memory>

namespace Velkaro::Engine {

/// A picture from an SVG file, which is rasterised when it is first drawn, at the size it is drawn.
/// The root element gives `width` and `height` in canvas units, and for slicing `data-border="left top right bottom"`.
class Sprite final : public Asset {
public:
    /// By path, or by the bare name of a file anywhere below a "sprites" folder; null when there is none.
    static std::shared_ptr<Sprite> Find(std::string_view name);
    /// From the bytes of a PNG or JPEG file, one canvas unit to the pixel; null when they are no picture.
    static std::shared_ptr<Sprite> FromImage(std::string_view bytes);

    /// Whether `Source` is a PNG file instead of an SVG one.
    bool IsImage() const { return _source.starts_with("\x89PNG"); }
    Vec2 Size() const { return _size; }
    const Insets& Border() const { return _border; }
    const std::string& Source() const { return _source; }

    std::string_view Extension() const override { return ".svg"; }
    void Load(const std::string& bytes, const std::string& file) override;

private:
    std::string _source;
    Vec2 _size{0};
    Insets _border;
};

} // namespace Velkaro::Engine
