#pragma once

#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Engine {
class Camera;
}

namespace Velkaro::Drovane {

class PlayerCameraController;

/// An arrow on the heads-up display from the player towards a target in the level. Both are taken on the screen and
/// kept a margin inside its edges, so the arrow stays in sight when the target is off screen. The arrow points up at
/// rotation 0 and hangs from the centre of its canvas.
class UIArrowIndicator : public Component {
public:
    static void Describe(Type<UIArrowIndicator>& type);

    /// The main camera unless one is set, the level's own from the first show on; the canvas above the arrow.
    void Initialize();
    void Show(SceneObject& player, SceneObject& target);
    void Hide();
    void Dispose() { Hide(); }

    /// Where the object is on the screen, kept `edgePadding` inside it, from the screen's centre in pixels.
    Vec2 ClampedScreenPosition(const SceneObject& object) const;
    /// Places the arrow for where player and target are now; nothing while either or the canvas is missing.
    void UpdateArrow();

    bool IsShown() const { return _player && _target; }

protected:
    void OnLateUpdate() override { UpdateArrow(); }

private:
    Ref<Engine::Camera> _worldCamera;
    Ref<SceneObject> _player;
    Ref<SceneObject> _target;
    Ref<RectTransform> _arrowUI;
    float _orbitDistance = 80;
    float _edgePadding = 50;
    Ref<Canvas> _canvas;
    bool _hasSceneCamera = false;
    Injected<PlayerCameraController> _cameraController;
};

} // namespace Velkaro::Drovane
