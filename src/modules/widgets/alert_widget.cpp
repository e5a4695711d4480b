/*
 * Asks the condition about the widget's id and switches all its scene objects on or off together,
 * leaving them as they are when no condition is set.
 */
#include "modules/widgets/alert_widget.h"

#include "engine/reflect/type.h"

namespace Velkaro::Prototype {

void AlertWidget::Describe(Type<AlertWidget>& type) {
    type.Field<&AlertWidget::_id>("id");
    type.Field<&AlertWidget::_sceneObjects>("sceneObjects");
}

void AlertWidget::CheckCondition() {
    if (_condition)
        SetShown(_condition(_id));
}

void AlertWidget::SetShown(bool shown) {
    for (const Ref<SceneObject>& object : _sceneObjects)
        object->SetActive(shown);
}

} // namespace Velkaro::Prototype
