/*
 * Keeps an arrow beside a target on the screen, pointing at it as seen from the player.
 * `Initialize` finds a camera and the canvas, `Show` picks the pair to follow, and `UpdateArrow`
 * then runs each late update until `Hide` drops the pair. The geometry is done in screen pixels
 * from the centre and turned into canvas units at the very end.
 */
#include "survival/screens/widgets/ui_arrow_indicator.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "survival/characters/camera/player_camera_controller.h"

#include <algorithm>
#include <cmath>

namespace Velkaro::Drovane {

void UIArrowIndicator::Describe(Type<UIArrowIndicator>& type) {
    type.Field<&UIArrowIndicator::_worldCamera>("worldCamera");
    type.Field<&UIArrowIndicator::_arrowUI>("arrowUI");
    type.Field<&UIArrowIndicator::_orbitDistance>("orbitDistance");
    type.Field<&UIArrowIndicator::_edgePadding>("edgePadding");
    type.InjectOptional<&UIArrowIndicator::_cameraController>();
}

void UIArrowIndicator::Initialize() {
    // Noted before the fallback below fills `_worldCamera`; afterwards a camera set in the scene
    // could not be told from the main one, and `Show` must not replace the former.
    _hasSceneCamera = static_cast<bool>(_worldCamera);
    if (!_worldCamera)
        _worldCamera = Engine::Camera::Main();
    // Without an arrow the canvas stays unset, and `UpdateArrow` does nothing.
    if (_arrowUI)
        _canvas = _arrowUI->Owner().GetComponentInParent<Canvas>();
}

void UIArrowIndicator::Show(SceneObject& player, SceneObject& target) {
    // The level's camera comes with the level, long after the screens have started.
    if (PlayerCameraController* cameras = _cameraController.Get();
        !_hasSceneCamera && cameras && cameras->WorldCamera())
        _worldCamera = cameras->WorldCamera();
    _player = &player;
    _target = &target;
    if (_arrowUI)
        _arrowUI->Owner().SetActive(true);
}

void UIArrowIndicator::Hide() {
    if (!_arrowUI)
        return;
    _player = nullptr;
    _target = nullptr;
    _arrowUI->Owner().SetActive(false);
}

Vec2 UIArrowIndicator::ClampedScreenPosition(const SceneObject& object) const {
    // On a 1920 by 1080 screen with padding 50, a point at (2500, 540) is clamped to (1870, 540)
    // and comes out as (910, 0). The screen must be at least twice the padding in both directions,
    // as `std::clamp` needs its bounds in order.
    const Vec2 screen(_worldCamera->PixelSize());
    const Vec3 point = _worldCamera->WorldToScreenPoint(object.GetTransform().Position());
    const float x = std::clamp(point.x, _edgePadding, screen.x - _edgePadding);
    const float y = std::clamp(point.y, _edgePadding, screen.y - _edgePadding);
    return Vec2(x, y) - screen * 0.5f;
}

void UIArrowIndicator::UpdateArrow() {
    if (!_player || !_target || !_canvas || !_arrowUI || !_worldCamera)
        return;
    const Vec2 player = ClampedScreenPosition(*_player);
    const Vec2 target = ClampedScreenPosition(*_target);
    const Vec2 towards = target - player;
    const float distance = glm::length(towards);
    // Both points can clamp to the same spot, and dividing by a zero length would give no usable
    // direction.
    const Vec2 direction = distance > 0.00001f ? towards / distance : Vec2(0);
    Vec2 position;
    float degrees = 0;
    // Stepping back from so near a target would put the arrow behind the player, so it hangs above
    // the target and points down. With an orbit of 80, a target at (30, 0) and the player at the
    // centre, it goes to (30, 80).
    if (distance < _orbitDistance) {
        position = Vec2(target.x, target.y + _orbitDistance);
        degrees = 180;
    } else {
        position = target - direction * _orbitDistance;
        // `atan2` measures from the right, while the arrow points up unrotated, hence the 90. A
        // target straight to the right gives -90, a quarter turn clockwise.
        degrees = glm::degrees(std::atan2(direction.y, direction.x)) - 90;
    }
    // The distances are screen pixels; the canvas may draw its units larger.
    const float scale = _canvas->ScaleFactor() > 0 ? _canvas->ScaleFactor() : 1;
    _arrowUI->SetAnchoredPosition(position / scale);
    _arrowUI->SetLocalEulerAngles(Vec3(0, 0, degrees));
}

} // namespace Velkaro::Drovane
