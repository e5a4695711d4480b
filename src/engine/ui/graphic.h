#pragma once

#include "engine/ui/ui_component.h"

namespace Velkaro::Engine {

/// What images and labels share: a colour, and whether touches stop at them.
class Graphic : public UIComponent {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { SetPictureMember(_color, color); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetPictureMember(_color.a, alpha); }

    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    bool IsHit(Vec2 localPoint) const override;

protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

private:
    Color _color;
    bool _raycastTarget;
};

} // namespace Velkaro::Engine
