/*
 * Pans and zooms an orthographic camera from touches and the wheel. A press on the world stores
 * its start twice: as a world point, which drives the panning, and as a screen point, which tells
 * a drag from a tap. Once a press counts as a drag, selection is switched off until the touch is
 * over.
 */
#include "city/simulation/selection/camera_movement.h"

#include "city/simulation/selection/select_system.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/pose.h"

namespace Velkaro::Kelm {

namespace {

constexpr float SizePerPixel = 0.1f;

} // namespace

void CameraMovement::Describe(Type<CameraMovement>& type) {
    type.Field<&CameraMovement::velocidadMovimiento>("velocidadMovimiento");
    type.Field<&CameraMovement::limiteX>("limiteX");
    type.Field<&CameraMovement::limiteY>("limiteY");
    type.Field<&CameraMovement::zoomSpeed>("zoomSpeed");
    type.Field<&CameraMovement::zoomSpeedTouch>("zoomSpeedTouch");
    type.Field<&CameraMovement::minZoom>("minZoom");
    type.Field<&CameraMovement::maxZoom>("maxZoom");
    type.Field<&CameraMovement::minMovementDiff>("minMovementDiff");
    type.Inject<&CameraMovement::_selectSystem>();
}

void CameraMovement::Tick(float) {
    const std::span<const Touch> touches = Input::Touches();
    // Also over the interface, or taps would stay off after a drag that ends there.
    if (touches.empty() || touches.front().IsOver()) {
        // Comes before the enabled check too, so a drag that ends while this component is disabled
        // still turns selection back on.
        _dragOrigenScreen.reset();
        SetMoved(false);
    }
    if (!IsEnabled() || EventSystem::Current().IsPointerOverInterface())
        return;
    ZoomCamera();
    if (touches.empty())
        return;

    const Vec2 pointer = touches.front().position;
    const Vec3 underPointer = GetCamera().ScreenToWorldPoint(Vec3(pointer, 0));
    if (touches.front().phase == TouchPhase::Began) {
        _dragOrigen = underPointer;
        _dragOrigenScreen = pointer;
    }
    if (!_dragOrigenScreen)
        return;
    // With the default of 30, 4 by 4 pixels gives 32 and counts as a drag, while 5 by 2 gives 29
    // and does not. This decides only about selection; the camera pans below the limit as well.
    if (const Vec2 dragged = pointer - *_dragOrigenScreen; glm::dot(dragged, dragged) > minMovementDiff)
        SetMoved(true);
    Transform& transform = GetTransform();
    SetPositionOf(transform, ClampPosition(PositionOf(transform) + (_dragOrigen - underPointer) * velocidadMovimiento));
}

void CameraMovement::ZoomCamera() {
    float size = GetCamera().orthographicSize - Input::Wheel() * zoomSpeed;
    if (const std::span<const Touch> touches = Input::Touches(); touches.size() == 2) {
        const Vec2 apart = touches[0].position - touches[1].position;
        // Taking back this frame's deltas gives the former gap: fingers now 200 apart that each
        // moved 10 outwards were 180 apart.
        const Vec2 apartBefore = apart - (touches[0].delta - touches[1].delta);
        size += (glm::length(apart) - glm::length(apartBefore)) * zoomSpeedTouch * SizePerPixel;
    }
    GetCamera().orthographicSize = Clamp(size, minZoom, maxZoom);
}

Vec3 CameraMovement::ClampPosition(const Vec3& position) const {
    // Limits the camera's centre, so the edges of the view may reach beyond; z passes through.
    return {Clamp(position.x, limiteX[0], limiteX[1]), Clamp(position.y, limiteY[0], limiteY[1]), position.z};
}

Camera& CameraMovement::GetCamera() const {
    return *Ref(GetComponent<Camera>());
}

void CameraMovement::SetMoved(bool moved) {
    // Acts on changes only; otherwise each idle frame would enable selection again and undo a
    // Disable called from elsewhere.
    if (std::exchange(_hasMovedThisFrame, moved) == moved)
        return;
    if (moved)
        _selectSystem->Disable();
    else
        _selectSystem->Enable();
}

} // namespace Velkaro::Kelm
