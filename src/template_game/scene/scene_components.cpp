#include "template_game/scene/scene_components.h"

#include "engine/reflect/type.h"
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
    _label->SetText(_gameDynamicModel->GetVariableString("welcome_msg", "No welcome message deteceted!"));
}

void Rotate::Describe(Type<Rotate>& type) {
    type.Field<&Rotate::RotationSpeed>("rotationSpeed");
    type.Field<&Rotate::Axis>("axis");
}

void Rotate::OnFixedUpdate() {
    Transform& transform = GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * FromEuler(Axis * RotationSpeed * Time::FixedDelta));
}

} // namespace Velkaro::TemplateGame
