#include "city/simulation/features/feature_labels.h"

#include "city/simulation/game/city_settings.h"
#include "city/simulation/grid/grid_system.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace Velkaro::Kelm {

void WorldFeatureInfoWidget::Describe(Type<WorldFeatureInfoWidget>& type) {
    type.Field<&WorldFeatureInfoWidget::_iconLabel>("iconLabel");
}

void WorldFeatureInfoWidget::SetData(const Model& model) {
    _iconLabel->SetText(model.iconLabel);
    _iconLabel->SetAlpha(0);
    GetTransform().SetPosition(model.position);
}

void WorldFeatureInfoWidget::FadeTo(float alpha) {
    Tweens::Kill(*_iconLabel);
    Tweens::Fade(*_iconLabel, alpha, FadeSeconds).SetEase(Ease::OutCubic);
}

void FeatureInfoSwitch::SetZoom(float zoom) {
    const bool show = zoom > CitySettings::Get().generalSettings.zoomThresholdShowFeatureInfoWidgets;
    if (std::exchange(_showFeatureInfoWidgetsByZoom, show) != show)
        Refresh();
}

void FeatureInfoSwitch::Refresh() {
    if (_showFeatureInfoWidgetsByZoom)
        Show();
    else
        Hide();
}

void FeatureInfoSwitch::Show() {
    if (std::exchange(_areFeatureInfoWidgetsShown, true))
        return;
    for (const auto& [index, cell] : GridSystem::Instance()->Cells())
        cell->ShowFeatureInfoWidget();
}

void FeatureInfoSwitch::Hide() {
    _areFeatureInfoWidgetsShown = false;
    _showFeatureInfoWidgetsByZoom = false;
    for (const auto& [index, cell] : GridSystem::Instance()->Cells())
        cell->HideFeatureInfoWidget();
}

} // namespace Velkaro::Kelm
