#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Velkaro::Engine {

class Material;

// Where a partly filled image starts; `Radial` goes clockwise from the top.
VELKARO_ENUM(ImageFill, Left, Right, Bottom, Top, Radial);

/// A sprite, or without one a plain rectangle. A sprite with borders is sliced; any other keeps its proportions.
class Image final : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Image() : Graphic(true) {}

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { SetLayoutMember(_sprite, sprite); }
    /// Its colour tints the image.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { SetPictureMember(_material, material); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { SetPictureMember(_fillAmount, Clamp01(amount)); }
    bool IsGreyscale() const { return _greyscale; }
    void SetGreyscale(bool greyscale) { SetPictureMember(_greyscale, greyscale); }

    void SetNativeSize();

    void Measure(LayoutAxis axis, LayoutSize& size) const override;
    void Draw(Painter& painter) override;

private:
    /// Takes a bare name as well as a path.
    void ReadSprite(const Json& name);
    Json WriteSprite() const;

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Material> _material;
    bool _preserveAspect = true;
    bool _greyscale = false;
    float _borderScale = 1;
    ImageFill _fill = ImageFill::Left;
    float _fillAmount = 1;
};

} // namespace Velkaro::Engine
