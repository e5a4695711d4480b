/*
 * Writes a model's text and fraction to the label and slider of a readout. The prosperity variant
 * also shows the level and swaps sliders when rewards can be claimed, for which it keeps a second,
 * typed pointer to its model.
 */
#include "city/screens/hud/resource_widgets.h"

#include "city/screens/hud/resource_ui_models.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace Velkaro::Kelm {

void ResourceWidget::Describe(Type<ResourceWidget>& type) {
    type.Field<&ResourceWidget::_resource>("resource");
    type.Field<&ResourceWidget::_showDelta>("showDelta");
    type.Field<&ResourceWidget::_label>("label");
    type.Field<&ResourceWidget::_slider>("slider");
}

// Reads the model without a check, so data must be set first. The slider is optional, the label is
// not.
void ResourceWidget::UpdateAmount() {
    _label->SetText(Model()->ValueLabel());
    if (_slider)
        _slider->SetValue(Model()->SliderValue());
}

void ProsperityResourceWidget::Describe(Type<ProsperityResourceWidget>& type) {
    type.Base<ResourceWidget>();
    type.Field<&ProsperityResourceWidget::_currentLevelLabel>("currentLevelLabel");
    type.Field<&ProsperityResourceWidget::_fullSlider>("fullSlider");
}

void ProsperityResourceWidget::SetDataInternal(const std::shared_ptr<IResourceWidgetUIModel>& model) {
    // The cast gives null for any other kind of model, and Refresh() then stops after the common
    // part.
    _castedModel = std::dynamic_pointer_cast<ProsperityResourceWidgetUIModel>(model);
}

void ProsperityResourceWidget::Refresh() {
    ResourceWidget::Refresh();
    if (!_castedModel)
        return;
    const bool canClaim = _castedModel->CanClaim();
    // Exactly one of the two sliders is active at a time, so here both must be set.
    _slider->Owner().SetActive(!canClaim);
    _fullSlider->Owner().SetActive(canClaim);
    _currentLevelLabel->SetText(_castedModel->CurrentLevelLabel());
}

} // namespace Velkaro::Kelm
