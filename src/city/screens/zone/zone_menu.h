#pragma once

#include "city/screens/zone/zone_menu_action_button.h"
#include "city/simulation/zones/zones_events.h"
#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"
#include "modules/menus/menu.h"

namespace Velkaro::Kelm {

class ZoneAttributesWidget;
class ZoneFeatureWidgetPool;
class ZoneRankWidget;
class ZoneSliderWidget;
enum class eFeatureType;

class BuildersSystem;
class CellsPerformanceService;
class GridUseCases;
class InnovationsUseCases;
class PlaceholderUseCases;
class UISystem;
class ZoneNavigationUseCases;

class NavigationUseCases;

/// The screen of one zone: what it yields, and the buttons that grow and move it. While it is open the map shows the
/// zone's range and the cells that feed it.
class ZoneMenu final : public Prototype::Menu, public IZoneMenuActionButtonWidgetEventsListener, public IZonesObserver {
public:
    static void Describe(Type<ZoneMenu>& type);

    /// Comes before each show.
    void SetZone(KelmZoneController& zone);
    /// Null before the first.
    KelmZoneModel* SelectedZone() const;
    void Refresh() override;

    void OnFinishBuildingButtonClicked() override;
    void OnLevelUpButtonClicked() override { OnBuyButtonClicked(); }
    void OnRankUpButtonClicked() override { OnBuyButtonClicked(); }
    void OnSearchButtonClicked() override;
    void OnZoneStartBuilding(ZoneController& zone) override { RefreshIfShown(zone); }
    void OnZoneEndBuilding(ZoneController& zone) override { RefreshIfShown(zone); }

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void PreHide() override;
    void TickInternal(float deltaTime) override;

    std::vector<Prototype::BaseWidget*> Widgets() const;
    bool HasLevelBar() const;
    void RefreshIfShown(const ZoneController& zone);
    void RefreshRestriction();
    void RefreshLevelBar();
    void RefreshFeatures();
    void RefreshRange();
    /// A feature counts once for each attribute that it feeds.
    OrderedMap<eFeatureType, int> GetFeatures() const;

    void OnBuyButtonClicked();
    void OnMoveButtonClicked();
    void StartMove();
    void OnRestrictionSearchButtonClicked();

    Injected<Container> _container;
    Injected<KelmZonesUseCases> _zonesUseCases;
    Ref<Label> _zoneName;
    Ref<Label> _zoneDescription;
    Ref<Button> _backgroundCloseButton;
    Ref<Prototype::BasicButton> _moveButton;
    Ref<Prototype::BasicButton> _restrictionSearchButton;
    Ref<SceneObject> _restrictionContent;
    Ref<Label> _restrictionDescriptionLabel;
    Ref<ZoneRankWidget> _rankWidget;
    Ref<ZoneMenuActionButtonWidget> _actionButtonWidget;
    Ref<ZoneAttributesWidget> _attributesWidget;
    Ref<SceneObject> _featuresContent;
    Ref<ZoneFeatureWidgetPool> _featuresWidgetPool;
    Ref<SceneObject> _rangeContent;
    Ref<Label> _rangeLabel;
    /// From the zone to the point that the camera centres on, so that the zone stands above the panel.
    Vec3 _cameraOffset{0, -4, 0};
    Ref<SceneObject> _levelingUpgradeTab;
    Ref<ZoneSliderWidget> _zoneSliderWidget;
    Ref<SceneObject> _noLevelingUpgradeTab;
    Ref<Label> _noLevelingUpgradeTabLabel;
    Ref<KelmZoneController> _zone;
    Injected<InnovationsUseCases> _innovationsUseCases;
    Injected<Prototype::CameraService> _cameraService;
    Injected<CellsPerformanceService> _cellsPerformanceService;
    Injected<GridUseCases> _gridUseCases;
    Injected<UISystem> _uiSystem;
    Injected<BuildersSystem> _buildersSystem;
    Injected<PlaceholderUseCases> _placeholderUseCases;
    Injected<ZoneNavigationUseCases> _zoneNavigationUseCases;
    Injected<NavigationUseCases> _navigationUseCases;
};

} // namespace Velkaro::Kelm
