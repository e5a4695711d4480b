/*
 * Fades the feature icons above the cells in and out and decides when that happens. The switch
 * keeps two flags, what the zoom asks for and whether the icons are up, and passes each change on
 * to the cells of the grid. The controller holds a switch of its own and feeds it the injected
 * grid.
 */
#include "city/simulation/features/feature_labels.h"

#include "city/simulation/game/city_settings.h"
#include "city/simulation/grid/grid_system.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace Velkaro::Kelm {

void WorldFeatureInfoWidget::Describe(Type<WorldFeatureInfoWidget>& type) {
    type.Field<&WorldFeatureInfoWidget::_iconLabel>("iconLabel");
}

void WorldFeatureInfoWidget::SetData(const Model& model) {
    _iconLabel->SetText(model.iconLabel);
    // The fade of Show starts from the current alpha, so a widget that is used again must not keep
    // its old one.
    _iconLabel->SetAlpha(0);
    SetPositionOf(GetTransform(), model.position);
}

void WorldFeatureInfoWidget::FadeTo(float alpha) {
    // A Hide during a running Show would otherwise leave two tweens writing the same alpha.
    Tweens::Kill(*_iconLabel);
    Tweens::Fade(*_iconLabel, alpha, FadeSeconds).SetEase(Ease::OutCubic);
}

void FeatureInfoSwitch::SetZoom(const GridSystem& grid, float zoom) {
    const bool show = zoom > CitySettings::Get().generalSettings.zoomThresholdShowFeatureInfoWidgets;
    // The exchange stores the new state and yields the old one. With a threshold of 0.8, going
    // from 0.7 to 0.9 refreshes, and going on to 1.0 does not.
    if (std::exchange(_showFeatureInfoWidgetsByZoom, show) != show)
        Refresh(grid);
}

void FeatureInfoSwitch::Refresh(const GridSystem& grid) {
    if (_showFeatureInfoWidgetsByZoom)
        Show(grid);
    else
        Hide(grid);
}

void FeatureInfoSwitch::Show(const GridSystem& grid) {
    if (std::exchange(_areFeatureInfoWidgetsShown, true))
        return;
    for (const auto& [index, cell] : grid.Cells())
        cell->ShowFeatureInfoWidget();
}

void FeatureInfoSwitch::Hide(const GridSystem& grid) {
    _areFeatureInfoWidgetsShown = false;
    // Forgets the zoom's wish too, so the next SetZoom above the threshold counts as a crossing
    // and brings the icons back.
    _showFeatureInfoWidgetsByZoom = false;
    for (const auto& [index, cell] : grid.Cells())
        cell->HideFeatureInfoWidget();
}

void GridFeaturesController::Describe(Type<GridFeaturesController>& type) {
    type.Inject<&GridFeaturesController::_gridSystem>();
}

void GridFeaturesController::RefreshWidgets() {
    _widgets.SetZoom(*_gridSystem, _lastZoom);
}

void GridFeaturesController::RefreshFeatureInfoWidgets() {
    _widgets.Refresh(*_gridSystem);
}

void GridFeaturesController::ShowWorldFeatureInfoWidgets() {
    _widgets.Show(*_gridSystem);
}

void GridFeaturesController::HideWorldFeatureInfoWidgets() {
    _widgets.Hide(*_gridSystem);
}

} // namespace Velkaro::Kelm
