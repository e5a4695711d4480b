#pragma once

#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace Velkaro::Kelm {

class SelectSystem;

/// Drags and zooms the orthographic camera on its object in x and y, for a scene that ticks it.
class CameraMovement : public Component {
public:
    static void Describe(Type<CameraMovement>& type);

    void Tick(float deltaTime);
    void ZoomCamera();
    Vec3 ClampPosition(const Vec3& position) const;
    /// From when a press has become a drag until it ends.
    bool HasMovedThisFrame() const { return _hasMovedThisFrame; }

    float velocidadMovimiento = 5;
    // From and to.
    Vec2 limiteX{-10, 10};
    Vec2 limiteY{-5, 5};
    float zoomSpeed = 5;
    float zoomSpeedTouch = 1;
    float minZoom = 5;
    float maxZoom = 20;
    /// Pixels, squared.
    float minMovementDiff = 30;

private:
    Camera& GetCamera() const;
    void SetMoved(bool moved);

    Vec3 _dragOrigen{0};
    /// None unless the press began on the world.
    std::optional<Vec2> _dragOrigenScreen;
    bool _hasMovedThisFrame = false;
    Injected<SelectSystem> _selectSystem;
};

} // namespace Velkaro::Kelm
