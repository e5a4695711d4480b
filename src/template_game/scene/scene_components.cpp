/*
 * Implements three independent components that act through the engine's callbacks: one fills a
 * label on the first frame, one turns its object at each fixed step, and one lends a camera a
 * material while enabled.
 */
#include "template_game/scene/scene_components.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/runtime/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "model/game_dynamic_model.h"

namespace Velkaro::TemplateGame {

void SetWelcomeMsg::Describe(Type<SetWelcomeMsg>& type) {
    type.Inject<&SetWelcomeMsg::_gameDynamicModel>();
    type.Field<&SetWelcomeMsg::_label>("label");
}

void SetWelcomeMsg::OnFirstFrame() {
    // The second argument is the text shown when the variable has no value.
    _label->SetText(_gameDynamicModel->GetVariableString("welcome_msg", "No welcome message deteceted!"));
}

void Rotate::Describe(Type<Rotate>& type) {
    type.Field<&Rotate::RotationSpeed>("rotationSpeed");
    type.Field<&Rotate::Axis>("axis");
}

void Rotate::OnFixedUpdate() {
    Transform& transform = GetTransform();
    // Axis is not normalized, so its length scales the speed. With a speed of 90, an axis of (0,
    // 2, 0) and a step of 0.02 seconds, the turn is 3.6 degrees.
    transform.SetLocalRotation(transform.LocalRotation() * FromEuler(Axis * RotationSpeed * Time::FixedDelta));
}

void CameraImageEffect::Describe(Type<CameraImageEffect>& type) {
    type.Field<&CameraImageEffect::EffectMaterial>("effectMaterial");
}

void CameraImageEffect::OnEnable() {
    if (Camera* camera = GetComponent<Camera>())
        _previous = std::exchange(camera->effect, EffectMaterial);
}

void CameraImageEffect::OnDisable() {
    // Overwrites whatever effect the camera has by now, and empties _previous so that the old
    // material is not kept alive here.
    if (Camera* camera = GetComponent<Camera>())
        camera->effect = std::exchange(_previous, nullptr);
}

} // namespace Velkaro::TemplateGame
