/*
 * Connects the resource readouts to the city. Initialization registers the header as an observer
 * and gives each widget its model; from then on a change redraws only the readout of that
 * resource, while a full refresh redraws them all. Disposal releases the widgets and ends the
 * observation.
 */
#include "city/screens/hud/header_widget.h"

#include "city/screens/hud/resource_ui_models.h"
#include "city/screens/hud/resource_widgets.h"
#include "engine/reflect/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Kelm {

void HeaderWidget::Describe(Type<HeaderWidget>& type) {
    type.Inject<&HeaderWidget::_resourcesUIService>();
    type.Inject<&HeaderWidget::_resourcesSystem>();
    type.Field<&HeaderWidget::_foodIcon>("foodIcon");
    type.Field<&HeaderWidget::_populationIcon>("populationIcon");
    type.Field<&HeaderWidget::_prosperityIcon>("prosperityIcon");
    type.Field<&HeaderWidget::_addGemsButton>("addGemsButton");
    type.Field<&HeaderWidget::_resourceWidgets>("resourceWidgets");
}

void HeaderWidget::RefreshResource(eResource resource) {
    if (const Ref<ResourceWidget> widget = ValueOr(_resourceWidgets, resource))
        widget->Refresh();
}

// The delta is ignored because the widget reads its value afresh from its model.
void HeaderWidget::OnResourceChanged(Prototype::IResourceController& resource, double) {
    RefreshResource(ResourcesUtils::ToResource(resource.Resource()));
}

Transform& HeaderWidget::PopulationFromFoodOrigin() const {
    return _foodIcon->GetTransform();
}

Transform& HeaderWidget::ProsperityFromPopulationOrigin() const {
    return _populationIcon->GetTransform();
}

void HeaderWidget::InitializeInternal() {
    _resourcesSystem->AddObserver(this);
    for (const auto& [resource, widget] : _resourceWidgets) {
        widget->Initialize();
        // The model follows the widget's own resource, but RefreshResource() finds the widget by
        // its map key. The two must agree, or a readout would redraw on changes of a different
        // resource.
        widget->SetData(_resourcesUIService->GetResourceWidgetUIModel(widget->Resource(), widget->ShowDelta()));
    }
}

void HeaderWidget::DisposeInternal() {
    for (const auto& [resource, widget] : _resourceWidgets)
        widget->Dispose();
    // Pairs with AddObserver(), so that a disposed header gets no more notices.
    _resourcesSystem->RemoveObserver(this);
}

void HeaderWidget::SubscribeToEventsInternal() {
    // The button is optional, so a header without one simply has nothing to subscribe.
    if (_addGemsButton)
        _addGemsButton->onClick.Add({this, &HeaderWidget::OnGemsClicked});
}

void HeaderWidget::UnSubscribeToEventsInternal() {
    if (_addGemsButton)
        _addGemsButton->onClick.Remove({this, &HeaderWidget::OnGemsClicked});
}

void HeaderWidget::RefreshInternal() {
    for (const auto& [resource, widget] : _resourceWidgets)
        widget->Refresh();
}

} // namespace Velkaro::Kelm
