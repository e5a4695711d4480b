#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"
#include "modules/menus/menu.h"

namespace Velkaro::Kelm {

class AttributeWidgetsPool;
class IAttributeUIModel;
class RestrictionWidgetPool;

class PlaceholderMenuModel {
public:
    explicit PlaceholderMenuModel(const KelmZoneStaticModel& staticModel) : _staticModel(staticModel) {}

    const std::string& TemplateId() const;
    std::string Title() const;
    std::string Description() const;

private:
    const KelmZoneStaticModel& _staticModel;
};

class BuildRestrictionsService;
class GridUseCases;
class InnovationsUseCases;
class PlaceholderSystem;
class PlaceholderUseCases;
class PopulationSystem;
class UISystem;

/// The screen of a zone that is being placed or moved: what it gains from neighbours, and whether it may stand where
/// its ghost is.
class PlaceholderMenu final : public Prototype::Menu {
public:
    static void Describe(Type<PlaceholderMenu>& type);

    /// Tests the restrictions on the ghost's cell. The bonuses describe the zone, not the cell, and stay.
    void Refresh() override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void TickInternal(float deltaTime) override;

    std::vector<std::shared_ptr<IAttributeUIModel>> GetAttributesToShow(const KelmZoneStaticModel& staticModel) const;
    void OnOkButtonClicked();
    void OnCancelButtonClicked();

    Injected<IKelmZonesSystem> _zonesSystem;
    Ref<Label> _nameLabel;
    Ref<Label> _descriptionLabel;
    Ref<AttributeWidgetsPool> _attributeWidgetsPool;
    Ref<RestrictionWidgetPool> _restrictionWidgetPool;
    Ref<Prototype::BasicButton> _okButton;
    Ref<Prototype::BasicButton> _cancelButton;
    Injected<PlaceholderSystem> _placeholderSystem;
    Injected<BuildRestrictionsService> _buildRestrictionsService;
    Injected<GridUseCases> _gridUseCases;
    Injected<InnovationsUseCases> _innovationsUseCases;
    Injected<PlaceholderUseCases> _placeholderUseCases;
    Injected<UISystem> _uiSystem;
    Injected<PopulationSystem> _populationSystem;
};

} // namespace Velkaro::Kelm
