/*
 * Drives the menu for one zone: its rank, attributes, features, range, level bar and restriction,
 * and the actions on it. SetZone comes first, because showing, refreshing and ticking all read
 * _zone. PreShow then writes the fixed texts, moves the camera, draws on the map and calls
 * Refresh, which rewrites what can change while the menu is open; PreHide clears the map again.
 * The handlers pass the zone on to use cases, which do the actual work.
 */
#include "city/screens/zone/zone_menu.h"

#include "city/progression/innovations/innovations_system.h"
#include "city/progression/innovations/innovations_use_cases.h"
#include "city/progression/navigation/navigation_use_cases.h"
#include "city/progression/navigation/zone_navigation_use_cases.h"
#include "city/screens/build/builders_warning.h"
#include "city/screens/kit/localization_utils.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/zone/zone_info_widgets.h"
#include "city/screens/zone/zone_slider_widget.h"
#include "city/simulation/attributes/cell_modifiers.h"
#include "city/simulation/attributes/surroundings_modifiers.h"
#include "city/simulation/builders/builders_system.h"
#include "city/simulation/features/feature_utils.h"
#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/grid/cells_performance_service.h"
#include "city/simulation/grid/grid_use_cases.h"
#include "city/simulation/placement/placeholder_use_cases.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "city/simulation/zones/zone_view.h"
#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "kernel/format/prettifier_service.h"
#include "modules/buttons/basic_button.h"
#include "modules/camera/camera_service.h"

namespace Velkaro::Kelm {
namespace {

constexpr float CameraMoveSeconds = 0.5f;

} // namespace

void ZoneMenu::Describe(Type<ZoneMenu>& type) {
    type.Inject<&ZoneMenu::_buildersSystem>();
    type.Base<Menu>();
    type.Inject<&ZoneMenu::_container>();
    type.Inject<&ZoneMenu::_zonesUseCases>();
    type.Inject<&ZoneMenu::_innovationsUseCases>();
    type.Inject<&ZoneMenu::_cameraService>();
    type.Inject<&ZoneMenu::_cellsPerformanceService>();
    type.Inject<&ZoneMenu::_gridUseCases>();
    type.Inject<&ZoneMenu::_uiSystem>();
    type.Inject<&ZoneMenu::_placeholderUseCases>();
    type.Inject<&ZoneMenu::_zoneNavigationUseCases>();
    type.Inject<&ZoneMenu::_navigationUseCases>();
    type.Field<&ZoneMenu::_zoneName>("zoneName");
    type.Field<&ZoneMenu::_zoneDescription>("zoneDescription");
    type.Field<&ZoneMenu::_backgroundCloseButton>("backgroundCloseButton");
    type.Field<&ZoneMenu::_moveButton>("moveButton");
    type.Field<&ZoneMenu::_restrictionSearchButton>("restrictionSearchButton");
    type.Field<&ZoneMenu::_restrictionContent>("restrictionContent");
    type.Field<&ZoneMenu::_restrictionDescriptionLabel>("restrictionDescriptionLabel");
    type.Field<&ZoneMenu::_rankWidget>("rankWidget");
    type.Field<&ZoneMenu::_actionButtonWidget>("actionButtonWidget");
    type.Field<&ZoneMenu::_attributesWidget>("attributesWidget");
    type.Field<&ZoneMenu::_featuresContent>("featuresContent");
    type.Field<&ZoneMenu::_featuresWidgetPool>("featuresWidgetPool");
    type.Field<&ZoneMenu::_rangeContent>("rangeContent");
    type.Field<&ZoneMenu::_rangeLabel>("rangeLabel");
    type.Field<&ZoneMenu::_cameraOffset>("cameraOffset");
    type.Field<&ZoneMenu::_levelingUpgradeTab>("levelingUpgradeTab");
    type.Field<&ZoneMenu::_zoneSliderWidget>("zoneSliderWidget");
    type.Field<&ZoneMenu::_noLevelingUpgradeTab>("noLevelingUpgradeTab");
    type.Field<&ZoneMenu::_noLevelingUpgradeTabLabel>("noLevelingUpgradeTabLabel");
}

// Gives the action, rank and attribute widgets models for the new zone. The slider and the
// features are not fed here: Refresh does that, so the menu is complete only after PreShow or
// another Refresh.
void ZoneMenu::SetZone(KelmZoneController& zone) {
    _zone = &zone;
    _actionButtonWidget->SetData(_container->Create<ZoneMenuActionButtonWidgetModel>(zone));
    _rankWidget->SetData(std::make_shared<ZoneRankWidgetModel>(zone));
    _attributesWidget->SetData(std::make_shared<ZoneAttributesWidgetModel>(zone));
}

// Null until the first SetZone; PreHide does not reset it.
KelmZoneModel* ZoneMenu::SelectedZone() const {
    return _zone ? &_zone->KelmModel() : nullptr;
}

void ZoneMenu::Refresh() {
    RefreshRestriction();
    _moveButton->Owner().SetActive(_zonesUseCases->CanMoveZone(_zone->Model().StaticModel()));
    _rankWidget->Refresh();
    _actionButtonWidget->Refresh();
    _attributesWidget->Refresh();
    RefreshLevelBar();
    RefreshFeatures();
    RefreshRange();
}

void ZoneMenu::OnFinishBuildingButtonClicked() {
    _zonesUseCases->AccelerateBuildingProcess(_zone->UniqueId());
}

void ZoneMenu::OnSearchButtonClicked() {
    // Asks about the level after the current one: at level 4 it looks for an innovation that locks
    // level 5. If none does, the click has no effect.
    const int nextLevel = _zone->Model().Level() + 1;
    if (const auto cap = _innovationsUseCases->GetInnovationLockingLevelUp(_zone->TemplateId(), nextLevel))
        _navigationUseCases->GoToInnovation(cap->Id());
}

void ZoneMenu::InitializeInternal() {
    for (Prototype::BaseWidget* widget : Widgets())
        widget->Initialize();
}

void ZoneMenu::DisposeInternal() {
    for (Prototype::BaseWidget* widget : Widgets())
        widget->Dispose();
}

void ZoneMenu::SubscribeToEventsInternal() {
    _backgroundCloseButton->onClick.Add({this, &Menu::OnCloseButtonClicked});
    _actionButtonWidget->SubscribeToEvents();
    _actionButtonWidget->SetListener(this);
    _moveButton->onClick.Add({this, &ZoneMenu::OnMoveButtonClicked});
    _restrictionSearchButton->onClick.Add({this, &ZoneMenu::OnRestrictionSearchButtonClicked});
}

void ZoneMenu::UnSubscribeToEventsInternal() {
    _backgroundCloseButton->onClick.Remove({this, &Menu::OnCloseButtonClicked});
    _actionButtonWidget->UnSubscribeToEvents();
    // Cleared along with the events, so the action widget does not go on reporting to a menu that
    // has unsubscribed.
    _actionButtonWidget->SetListener(nullptr);
    _moveButton->onClick.Remove({this, &ZoneMenu::OnMoveButtonClicked});
    _restrictionSearchButton->onClick.Remove({this, &ZoneMenu::OnRestrictionSearchButtonClicked});
}

void ZoneMenu::PreShow() {
    // Name and description depend on the template id alone, so they are written once per showing
    // and left out of Refresh.
    _zoneName->SetText(LocalizationUtils::GetZoneName(_zone->TemplateId()));
    _zoneDescription->SetText(LocalizationUtils::GetZoneDescription(_zone->TemplateId()));
    _cameraService->CenterOn(PositionOf(_zone->View().CenterPoint()) + _cameraOffset, CameraMoveSeconds);
    _cellsPerformanceService->DrawCellPerformanceCellsForPlacedZone(*_zone);
    // Without a current cell there is no index to draw the range around, so the grid range is
    // skipped.
    if (const CellController* cell = _zone->CurrentCell())
        _gridUseCases->ShowGridRange(cell->Index(), KelmZonesUseCases::GetZoneRange(*_zone));
    Refresh();
}

// Takes back both map drawings of PreShow; the range is hidden even if the zone had no cell to
// show it for.
void ZoneMenu::PreHide() {
    _gridUseCases->HideGridRange();
    _cellsPerformanceService->ClearCurrentCells();
}

void ZoneMenu::TickInternal(float deltaTime) {
    _actionButtonWidget->Tick(deltaTime);
    // The same condition under which RefreshLevelBar gives the slider its model, so the slider
    // does not tick for a zone that shows no bar.
    if (HasLevelBar())
        _zoneSliderWidget->Tick(deltaTime);
}

// The one list that InitializeInternal and DisposeInternal walk, which keeps the two calls paired.
// A child widget added to the menu needs an entry here to get either of them.
std::vector<Prototype::BaseWidget*> ZoneMenu::Widgets() const {
    return {&*_rankWidget,         &*_actionButtonWidget, &*_zoneSliderWidget,       &*_attributesWidget,
            &*_featuresWidgetPool, &*_moveButton,         &*_restrictionSearchButton};
}

// A zone without levels still gets the bar while it is being built.
bool ZoneMenu::HasLevelBar() const {
    return _zone->Model().HasLeveling() || _zone->Model().IsBuilding();
}

void ZoneMenu::RefreshIfShown(const ZoneController& zone) {
    // Compares addresses, so another zone of the same template does not trigger a rewrite. Before
    // the first SetZone nothing matches.
    if (&zone == _zone.Get())
        Refresh();
}

void ZoneMenu::RefreshRestriction() {
    std::string reason;
    // The lock is looked up only when the next level raises the tier. Otherwise reason stays
    // blank, and setting it below clears the text of an earlier restriction.
    const bool isLocked = _zone->Model().NextLevelIsTierUp() && _zonesUseCases->IsZoneRankUpLocked(*_zone, reason);
    _restrictionContent->SetActive(isLocked);
    _restrictionDescriptionLabel->SetText(reason);
}

void ZoneMenu::RefreshLevelBar() {
    _noLevelingUpgradeTab->SetActive(!HasLevelBar());
    _levelingUpgradeTab->SetActive(HasLevelBar());
    if (!HasLevelBar())
        return;
    _zoneSliderWidget->SetData(std::make_shared<ZoneSliderWidgetModel>(*_zone));
    _zoneSliderWidget->Refresh();
}

void ZoneMenu::RefreshFeatures() {
    const OrderedMap<eFeatureType, int> counts = GetFeatures();
    // With no features the content is switched off and the pool is left as it was. The next
    // refresh that has some empties the pool before spawning, so widgets do not pile up.
    _featuresContent->SetActive(!counts.empty());
    if (counts.empty())
        return;
    _featuresWidgetPool->DespawnWidgets();
    for (const auto& [feature, count] : counts)
        _featuresWidgetPool->SpawnWidget({feature, count});
}

void ZoneMenu::RefreshRange() {
    using Core::PrettifierService::ToShortNumber;
    const int range = KelmZonesUseCases::GetZoneRange(*_zone);
    const int next = KelmZonesUseCases::GetZoneRangeNextValue(*_zone);
    // Hidden only when both are 0: a zone with range 0 now and 1 at the next level still shows the
    // row.
    _rangeContent->SetActive(range != 0 || next != 0);
    std::string text = ToShortNumber(range, 2);
    if (next != range)
        text += fmt::format(" + <color=#4cff4e>{}</color>", ToShortNumber(next, 2));
    _rangeLabel->SetText(text);
}

// Counts the cells behind each feature that currently changes an attribute. Modifiers worth 0 are
// skipped, a FeatureModifier adds its number of cells with bonuses, a
// FeatureFromCellAttributeModifier adds 1, and other kinds add nothing. The sums run across all
// attributes: 2 cells from the first kind and one modifier of the second, for the same feature,
// make 3, which its widget prints as x3.
OrderedMap<eFeatureType, int> ZoneMenu::GetFeatures() const {
    OrderedMap<eFeatureType, int> counts;
    for (const auto& attribute : _zone->Attributes().Attributes()) {
        for (const auto& modifier : attribute->Modifiers()) {
            if (modifier->Value() == 0)
                continue;
            if (const auto* around = dynamic_cast<const FeatureModifier*>(modifier.get()))
                counts[FeatureUtils::ToFeatureType(around->FeatureRaw())] += around->TotalCellsWithBonuses();
            else if (const auto* below = dynamic_cast<const FeatureFromCellAttributeModifier*>(modifier.get()))
                ++counts[below->FeatureType()];
        }
    }
    return counts;
}

void ZoneMenu::OnBuyButtonClicked() {
    // The builder is asked for only when the next level needs building; other level-ups go through
    // without one. If the check fails, the level stays as it is.
    if (_zone->Model().NextLevelNeedsBuilding() && !RequireFreeBuilder(*_buildersSystem, *_uiSystem))
        return;
    _zonesUseCases->LevelUp(_zone->UniqueId());
    Refresh();
}

void ZoneMenu::OnMoveButtonClicked() {
    // The move starts when hiding has completed, not at the click. StartMove reads _zone at that
    // later moment, so the zone has to stay set through the hide.
    _uiSystem->HideMenu(*this).OnComplete({this, &ZoneMenu::StartMove});
}

void ZoneMenu::StartMove() {
    _placeholderUseCases->StartMoveOperation(_zone->TemplateId(), _zone->UniqueId());
}

void ZoneMenu::OnRestrictionSearchButtonClicked() {
    _zoneNavigationUseCases->NavigateToRestriction(*_zone);
}

} // namespace Velkaro::Kelm
