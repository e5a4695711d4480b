/*
 * Fills the build catalogue and starts placement of the zone the player picks. Each time the menu
 * is about to show, PreShow makes new cards from GetUIModels; after that, switching tabs only
 * hides and shows those cards by category. Tabs are linked to categories by object name alone, so
 * those names must match the enum. The alerts on the tabs use the same list of models as the
 * cards, so both follow the same rules about which zones are offered.
 */
#include "city/screens/build/build_menu.h"

#include "city/progression/innovations/innovations_use_cases.h"
#include "city/screens/build/builders_warning.h"
#include "city/screens/kit/ui_system.h"
#include "city/simulation/builders/builders_system.h"
#include "city/simulation/game/game_static_model.h"
#include "city/simulation/grid/grid_use_cases.h"
#include "city/simulation/placement/placeholder_system.h"
#include "city/simulation/placement/placeholder_use_cases.h"
#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "modules/widgets/alert_widget.h"

namespace Velkaro::Kelm {

void BuildMenu::Describe(Type<BuildMenu>& type) {
    type.Inject<&BuildMenu::_buildersSystem>();
    type.Base<Menu>();
    type.Inject<&BuildMenu::_container>();
    type.Inject<&BuildMenu::_gameStaticModel>();
    type.Inject<&BuildMenu::_placeholderSystem>();
    type.Inject<&BuildMenu::_innovationsUseCases>();
    type.Inject<&BuildMenu::_gridUseCases>();
    type.Inject<&BuildMenu::_uiSystem>();
    type.Inject<&BuildMenu::_placeholderUseCases>();
    type.Field<&BuildMenu::_altCloseButton>("altCloseButton");
    type.Field<&BuildMenu::_buildWidgetPool>("buildWidgetPool");
    type.Field<&BuildMenu::_toggleGroup>("toggleGroup");
    type.Field<&BuildMenu::_tabGroupAlerts>("tabGroupAlerts");
}

void BuildMenu::Refresh() {
    _buildWidgetPool->RefreshWidgets();
    RefreshAlerts();
}

// Needs the cards that PreShow spawns, and PreShow goes back to the Basic category, so a tab
// chosen before it runs is lost. An unknown template leaves the menu as it is.
void BuildMenu::SetOnTabForZone(std::string_view zoneTemplateId) {
    for (const auto& [key, zone] : _gameStaticModel->zones)
        if (zone->templateId == zoneTemplateId) {
            // The tab lit is the tab shown, and the card sought is in sight.
            const std::string tabName = "Toggle_" + std::string(EnumName(zone->category));
            for (Toggle* tab : Tabs())
                if (tab->Owner().Name() == tabName)
                    tab->SetIsOn(true);
            // Called directly, so the right cards show even if lighting the tab raises no event or
            // no tab bears that name.
            FilterWidgetsByCategory(zone->category);
            return ScrollToCard(zoneTemplateId);
        }
}

void BuildMenu::ScrollToCard(std::string_view zoneTemplateId) {
    for (ZoneBuildWidget* card : _buildWidgetPool->Widgets()) {
        // A zone left out by GetUIModels has no card; the loop then ends without scrolling.
        if (card->Model()->TemplateId() != zoneTemplateId)
            continue;
        ScrollView* list = card->Owner().GetComponentInParent<ScrollView>();
        if (!list)
            return;
        // Stops any scrolling still under way, which could otherwise carry the list off the
        // position set next.
        list->StopMovement();
        list->SetNormalizedPosition(list->NormalizedPositionOf(RectTransform::Of(card->Owner())));
        return;
    }
}

std::vector<std::shared_ptr<ZoneBuildWidgetModel>> BuildMenu::GetUIModels(bool ignorePlaceholder) const {
    const PlaceholderSystem& ghost = *_placeholderSystem;
    // The cell matters only while a ghost is active and the caller has not asked to ignore it.
    const bool mustFitGhostCell = !ignorePlaceholder && ghost.IsActive();
    std::vector<std::shared_ptr<ZoneBuildWidgetModel>> models;
    for (const auto& [key, zone] : _gameStaticModel->zones) {
        const std::string& id = zone->templateId;
        // The town hall is never offered, and zones locked by an innovation are left out
        // altogether. Other locks are not tested here, so those zones still get a card, which can
        // name its lock.
        if (id == EnumName(eZoneType::TOWNHALL) || _innovationsUseCases->IsZoneBuildLockedByInnovation(id))
            continue;
        if (!mustFitGhostCell || _gridUseCases->IsZoneAllowed(ghost.CurrentIndex(), id))
            models.push_back(_container->Create<ZoneBuildWidgetModel>(zone));
    }
    return models;
}

void BuildMenu::OnZoneBuildClicked(ZoneBuildWidget& card) {
    // Without a free builder the player gets the warning and the menu stays open.
    if (!RequireFreeBuilder(*_buildersSystem, *_uiSystem))
        return;
    _uiSystem->HideMenu(*this);
    _placeholderUseCases->StartAddOperation(card.Model()->TemplateId());
}

void BuildMenu::InitializeInternal() {
    _buildWidgetPool->Initialize();
    // Makes this menu the receiver of OnZoneBuildClicked.
    _buildWidgetPool->SetListener(this);
    for (const Ref<Prototype::AlertWidget>& alert : _tabGroupAlerts)
        alert->SetCondition({this, &BuildMenu::SectionTabAlertCondition});
}

void BuildMenu::DisposeInternal() {
    _buildWidgetPool->Dispose();
}

void BuildMenu::SubscribeToEventsInternal() {
    for (Toggle* tab : Tabs())
        tab->onValueChanged.Add({this, &BuildMenu::OnTabSwitched});
    _altCloseButton->onClick.Add({this, &Menu::OnCloseButtonClicked});
}

// Mirrors the subscriptions one for one; a handler added there has to be removed here.
void BuildMenu::UnSubscribeToEventsInternal() {
    for (Toggle* tab : Tabs())
        tab->onValueChanged.Remove({this, &BuildMenu::OnTabSwitched});
    _altCloseButton->onClick.Remove({this, &Menu::OnCloseButtonClicked});
}

void BuildMenu::PreShow() {
    // Clears the cards of the last showing first, so that they do not pile up or keep outdated
    // models.
    _buildWidgetPool->DespawnWidgets();
    _buildWidgetPool->SpawnWidgets(GetUIModels(false));
    // The first tab has to be the Basic one, or the lit tab and the cards shown would disagree.
    // With no tabs at all, at(0) throws.
    Tabs().at(0)->SetIsOn(true);
    FilterWidgetsByCategory(eZoneCategory::Basic);
}

void BuildMenu::TickInternal(float deltaTime) {
    _buildWidgetPool->Tick(deltaTime);
}

std::vector<Toggle*> BuildMenu::Tabs() const {
    // Includes inactive toggles, so subscribing and unsubscribing reach the same tabs even if some
    // were hidden in between.
    return _toggleGroup->Owner().GetComponentsInChildren<Toggle>(Search::IncludeInactive);
}

void BuildMenu::OnTabSwitched(bool isOn) {
    // Only the tab being turned on changes the filter. The event carries no toggle, so the group
    // is asked which one is active.
    if (isOn)
        OnToggleActivated(*_toggleGroup->ActiveToggle());
}

void BuildMenu::OnToggleActivated(const Toggle& toggle) {
    constexpr std::string_view Prefix = "Toggle_";
    const std::string_view name = toggle.Owner().Name();
    const std::size_t start = name.find(Prefix);
    if (start == std::string_view::npos)
        return;
    // "Toggle_Basic" has the prefix at 0, and the text from 7 on is "Basic". A name that is no
    // category, or None, leaves the current filter in place.
    const auto category = ParseEnum<eZoneCategory>(name.substr(start + Prefix.size()));
    if (category && category != eZoneCategory::None)
        FilterWidgetsByCategory(*category);
}

void BuildMenu::FilterWidgetsByCategory(eZoneCategory category) {
    // Cards are switched on and off, not respawned, so each keeps its model and place in the list.
    for (ZoneBuildWidget* card : _buildWidgetPool->Widgets())
        card->Owner().SetActive(card->Model()->Category() == category);
    RefreshAlerts();
}

void BuildMenu::RefreshAlerts() {
    for (const Ref<Prototype::AlertWidget>& alert : _tabGroupAlerts)
        alert->CheckCondition();
}

// True if at least one zone of the category is unlocked and affordable. It builds a new set of
// models per call, and during a placement it counts only zones allowed on the ghost's cell.
bool BuildMenu::SectionTabAlertCondition(const std::string& categoryName) const {
    return std::ranges::any_of(GetUIModels(false), [&](const auto& model) {
        return EnumName(model->Category()) == categoryName && !model->HasAnyLock() && model->HasEnoughMoney();
    });
}

} // namespace Velkaro::Kelm
