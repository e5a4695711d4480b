/*
 * Works out the next step for a zone and drives the button that offers it. The model derives its
 * state from the zone on each call and caches nothing, and the faces ask it for prices and locks.
 * A click passes from the engine button through `OnClicked` to the face's own `Report`, which
 * calls the listener. The clickable base hands its life cycle on to whatever `GetButton` returns,
 * so a face only supplies its button and its report.
 */
#include "city/screens/zone/zone_menu_action_button.h"

#include "city/progression/innovations/innovations_use_cases.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/reflect/type.h"
#include "modules/buttons/buy_button.h"
#include "modules/resources/resources_module.h"

namespace Velkaro::Kelm {

void ZoneMenuActionButtonWidgetModel::Describe(Type<ZoneMenuActionButtonWidgetModel>& type) {
    type.Inject<&ZoneMenuActionButtonWidgetModel::_resourcesUseCases>();
    type.Inject<&ZoneMenuActionButtonWidgetModel::_zonesUseCases>();
    type.Inject<&ZoneMenuActionButtonWidgetModel::_innovationsUseCases>();
}

ZoneMenuActionButtonWidgetModel::ZoneMenuActionButtonWidgetModel(const KelmZoneController& zone) : _zone(&zone) {}

ZoneMenuActionButtonWidgetModel::eState ZoneMenuActionButtonWidgetModel::State() const {
    const ZoneModel& zone = _zone->Model();
    // The order matters. The top level comes first, so that nothing below asks about `Level() + 1`
    // where there is no such level, and a running build comes before any lock on the level after
    // it.
    if (zone.IsAtMaxLevel())
        return eState::MAX;
    if (zone.IsBuilding())
        return eState::BUILDING;
    if (_innovationsUseCases->IsZoneLevelLockedByInnovation(zone.TemplateId(), zone.Level() + 1))
        return eState::SEARCH;
    return zone.NextLevelNeedsBuilding() ? eState::RANKUP : eState::LEVELUP;
}

ZonePrices ZoneMenuActionButtonWidgetModel::LevelUpPrice() const {
    // A running build is paid off in gems alone: with 40 gems to finish, the result is the single
    // entry GEMS 40.
    if (State() == eState::BUILDING)
        return {{eResource::GEMS, GemsToFinish()}};
    return _zone->KelmModel().LevelUpPrices();
}

double ZoneMenuActionButtonWidgetModel::GemsToFinish() const {
    return _resourcesUseCases->TimeToGemsCost(_zone->Model().RemainingBuildingTime());
}

bool ZoneMenuActionButtonWidgetModel::ShouldButtonBeDisabled() const {
    // Asked every frame, so not through `IsZoneRankUpLocked`, which also words the reason.
    const KelmZoneModel& zone = _zone->KelmModel();
    // The state test short-circuits, so a plain level-up is never held back by the three tier
    // locks, and they are not evaluated for it.
    return State() == eState::RANKUP &&
           (_zonesUseCases->IsTierUpLockedByFeatures(zone) || _zonesUseCases->IsTierUpLockedByPopulation(zone) ||
            _zonesUseCases->IsTierUpLockedByTownhall(zone));
}

void ZoneMenuActionButtonClickableState::InitializeInternal() {
    GetButton().Initialize();
}

void ZoneMenuActionButtonClickableState::DisposeInternal() {
    GetButton().Dispose();
}

void ZoneMenuActionButtonClickableState::SubscribeToEventsInternal() {
    GetButton().onClick.Add({this, &ZoneMenuActionButtonClickableState::OnClicked});
}

void ZoneMenuActionButtonClickableState::UnSubscribeToEventsInternal() {
    GetButton().onClick.Remove({this, &ZoneMenuActionButtonClickableState::OnClicked});
}

void ZoneMenuActionButtonClickableState::TickInternal(float deltaTime) {
    GetButton().Tick(deltaTime);
}

void ZoneMenuActionButtonClickableState::RefreshInternal() {
    GetButton().Refresh();
}

void ZoneMenuActionButtonClickableState::OnClicked() {
    // There is none while another menu lies on top.
    if (Listener())
        Report(*Listener());
}

void ZoneMenuActionButtonBuyState::Describe(Type<ZoneMenuActionButtonBuyState>& type) {
    type.Field<&ZoneMenuActionButtonBuyState::_buyButton>("buyButton");
}

Prototype::BasicButton& ZoneMenuActionButtonBuyState::GetButton() const {
    return *_buyButton;
}

void ZoneMenuActionButtonBuyState::RefreshInternal() {
    ZoneMenuActionButtonClickableState::RefreshInternal();
    UpdatePrice();
}

void ZoneMenuActionButtonBuyState::UpdatePrice() {
    _buyButton->SetPrice(Model()->LevelUpPrice());
}

// A locked rank skips the button's tick, which could otherwise make it interactable again on price
// alone.
void ZoneMenuActionButtonRankUpState::TickInternal(float deltaTime) {
    // The button's own tick tests the price.
    if (Model()->ShouldButtonBeDisabled())
        GetButton().SetInteractable(false);
    else
        ZoneMenuActionButtonBuyState::TickInternal(deltaTime);
}

void ZoneMenuActionButtonBuildingState::TickInternal(float deltaTime) {
    // `std::exchange` stores the new cost and hands back the old one, so the price is rewritten
    // only when the cost has changed: 12 then 12 does nothing, 12 then 11 updates it.
    if (const double gems = Model()->GemsToFinish(); std::exchange(_shownGems, gems) != gems)
        UpdatePrice();
    ZoneMenuActionButtonBuyState::TickInternal(deltaTime);
}

void ZoneMenuActionButtonSearchState::Describe(Type<ZoneMenuActionButtonSearchState>& type) {
    type.Field<&ZoneMenuActionButtonSearchState::_searchButton>("searchButton");
}

Prototype::BasicButton& ZoneMenuActionButtonSearchState::GetButton() const {
    return *_searchButton;
}

} // namespace Velkaro::Kelm
