#pragma once

#include "city/simulation/resources/resource.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"
#include "modules/resources/resource_controller.h"
#include "modules/widgets/base_widget.h"

namespace Velkaro::Kelm {

class IResourcesUIService;
class ResourceWidget;

/// The resource readouts along the top of the screen. Each redraws when its resource changes.
class HeaderWidget : public Prototype::BaseWidget, public Prototype::IResourceObserver {
public:
    static void Describe(Type<HeaderWidget>& type);

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    /// Does nothing for a resource without a readout.
    void RefreshResource(eResource resource);
    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;

    /// The food icon and the population icon: where the rewards of growth take off.
    Transform& PopulationFromFoodOrigin() const;
    Transform& ProsperityFromPopulationOrigin() const;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void RefreshInternal() override;

private:
    /// The city has no gem shop.
    void OnGemsClicked() {}

    Injected<IResourcesUIService> _resourcesUIService;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Ref<Image> _foodIcon;
    Ref<Image> _populationIcon;
    Ref<Image> _prosperityIcon;
    Ref<Button> _addGemsButton;
    OrderedMap<eResource, Ref<ResourceWidget>> _resourceWidgets;
};

} // namespace Velkaro::Kelm
