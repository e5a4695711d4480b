/*
 * Shows how far a zone's construction has come, as a slider and a time label. Setting a zone
 * activates the object and Hide deactivates it, while each tick reads progress and time from the
 * zone.
 */
#include "city/screens/kit/building_bar_widget.h"

#include "city/simulation/zones/kelm_zone_model.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "kernel/format/time_texts.h"

namespace Velkaro::Kelm {

void BuildingBarWidget::Describe(Type<BuildingBarWidget>& type) {
    type.Field<&BuildingBarWidget::_slider>("slider");
    type.Field<&BuildingBarWidget::_productionLabel>("productionLabel");
}

void BuildingBarWidget::Hide() {
    Owner().SetActive(false);
}

void BuildingBarWidget::SetDataInternal(const Ref<IKelmZoneModel>&) {
    Owner().SetActive(true);
}

void BuildingBarWidget::TickInternal(float) {
    if (!HasModel())
        return;
    _slider->SetValue(Model()->BuildingProgress());
    const int seconds = ToInt(Model()->RemainingBuildingTime());
    // The label is written only when the whole second changes: ticks at 12, 12 and 11 write it
    // twice. The optional starts empty, so the first tick writes too.
    if (std::exchange(_secondsShown, seconds) != seconds)
        _productionLabel->SetText(Core::ToShortReadableTime(seconds, 2));
}

} // namespace Velkaro::Kelm
