#pragma once

#include "city/screens/build/zone_build_widget.h"
#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"
#include "modules/menus/menu.h"

namespace Velkaro::Kelm {

class GameStaticModel;

class BuildersSystem;
class GridUseCases;
class InnovationsUseCases;
class PlaceholderSystem;
class PlaceholderUseCases;
class UISystem;

/// The catalogue of zones: a card for each that the player has discovered, and a tab for each category.
class BuildMenu final : public Prototype::Menu, public IZoneBuildWidgetEventsListener {
public:
    static void Describe(Type<BuildMenu>& type);

    /// Redraws the cards in place, and the tabs' alerts.
    void Refresh() override;
    /// Lights the tab of that template's category, shows its cards and brings the template's card into sight.
    void SetOnTabForZone(std::string_view zoneTemplateId);
    /// New models, in the order of the game data. While a ghost stands on the map, only for what may go on its cell.
    std::vector<std::shared_ptr<ZoneBuildWidgetModel>> GetUIModels(bool ignorePlaceholder) const;

    void OnZoneBuildClicked(ZoneBuildWidget& card) override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void TickInternal(float deltaTime) override;

    /// Each is named "Toggle_<category>".
    std::vector<Toggle*> Tabs() const;
    void ScrollToCard(std::string_view zoneTemplateId);
    void OnTabSwitched(bool isOn);
    void OnToggleActivated(const Toggle& toggle);
    void FilterWidgetsByCategory(eZoneCategory category);
    void RefreshAlerts();
    bool SectionTabAlertCondition(const std::string& categoryName) const;

    Injected<Container> _container;
    Injected<GameStaticModel> _gameStaticModel;
    Ref<Button> _altCloseButton;
    Ref<ZoneBuildWidgetPool> _buildWidgetPool;
    Ref<ToggleGroup> _toggleGroup;
    /// Each has a category's name as its id.
    std::vector<Ref<Prototype::AlertWidget>> _tabGroupAlerts;
    Injected<PlaceholderSystem> _placeholderSystem;
    Injected<InnovationsUseCases> _innovationsUseCases;
    Injected<GridUseCases> _gridUseCases;
    Injected<UISystem> _uiSystem;
    Injected<BuildersSystem> _buildersSystem;
    Injected<PlaceholderUseCases> _placeholderUseCases;
};

} // namespace Velkaro::Kelm
