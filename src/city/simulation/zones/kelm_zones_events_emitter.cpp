/*
 * Turns the steps of a zone's build into what follows from them: observers are told, the
 * population and open menus are brought up to date, and sounds, script events and the save go out.
 * The statistics observer made in Initialize listens both here and on the buildings emitter, and
 * Dispose undoes both. Observers are told before the screens refresh, so the screens can show what
 * the observers changed.
 */
#include "city/simulation/zones/kelm_zones_events_emitter.h"

#include "city/screens/build/build_menu.h"
#include "city/screens/hud/header_widget.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/zone/zone_menu.h"
#include "city/simulation/builders/buildings_events_emitter.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/statistics/zones_statistics_observer.h"
#include "city/simulation/zones/zone_controller.h"
#include "city/simulation/zones/zones_settings.h"
#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "kernel/audio/sound_service.h"
#include "kernel/pools/global_pool_system.h"
#include "presentation/scripts/txt_event_service.h"
#include "server/save/save_service.h"

namespace Velkaro::Kelm {

namespace {

void RefreshIfVisible(Prototype::Menu* menu) {
    if (menu && menu->IsVisible())
        menu->Refresh();
}

void RefreshZoneMenus(const UISystem& ui) {
    RefreshIfVisible(ui.zoneMenu.Get());
    RefreshIfVisible(ui.buildMenu.Get());
}

} // namespace

void KelmZonesEventsEmitter::Describe(Type<KelmZonesEventsEmitter>& type) {
    type.Inject<&KelmZonesEventsEmitter::_container>();
    type.Inject<&KelmZonesEventsEmitter::_saveService>();
    type.Inject<&KelmZonesEventsEmitter::_soundService>();
    type.Inject<&KelmZonesEventsEmitter::_txtEventService>();
    type.Inject<&KelmZonesEventsEmitter::_buildingsEventsEmitter>();
    type.Inject<&KelmZonesEventsEmitter::_populationSystem>();
    type.Inject<&KelmZonesEventsEmitter::_uiSystem>();
    type.Inject<&KelmZonesEventsEmitter::_globalPoolSystem>();
}

void KelmZonesEventsEmitter::Initialize() {
    // Observers added before this call are dropped, so others have to be added after it.
    _observers.Clear();
    _zonesObserver = _container->Create<ZonesStatisticsObserver>();
    AddObserver(_zonesObserver.get());
    _buildingsEventsEmitter->AddObserver(_zonesObserver.get());
}

void KelmZonesEventsEmitter::Dispose() {
    // The other emitter has a list of its own, which clearing the one below does not touch.
    _buildingsEventsEmitter->RemoveObserver(_zonesObserver.get());
    _observers.Clear();
}

void KelmZonesEventsEmitter::OnZoneStartBuilding(ZoneController& zone) {
    _observers.Notify(&IZonesObserver::OnZoneStartBuilding, zone);
    RefreshZoneMenus(*_uiSystem);
    _soundService->PlaySound("building_started");
}

// Observers, menus and the save are left to OnZoneEndBuilding, which follows instant steps too.
void KelmZonesEventsEmitter::OnZoneLevelUp(ZoneController& zone) {
    _txtEventService->SendEvent(fmt::format(ZONE_LEVEL_UP_TXT_EVENT, zone.Model().Level()));
    _soundService->PlaySound("building_level_up");
}

void KelmZonesEventsEmitter::OnZoneEndBuilding(ZoneController& zone) {
    _observers.Notify(&IZonesObserver::OnZoneEndBuilding, zone);
    // Comes before the header and the menus, so that they draw the new population.
    _populationSystem->RefreshPopulation();
    _uiSystem->header->Refresh();
    RefreshZoneMenus(*_uiSystem);
    // The effect marks the first build: a zone that ends at level 1 gets it, one that ends at
    // level 2 does not.
    if (zone.Model().Level() <= 1)
        PlayEndBuildingFX(zone);
    _txtEventService->SendEvent(fmt::format(ZONE_BUILD_FINISHED_TXT_EVENT, zone.TemplateId()));
    // Comes last, so that the save follows the changes made by the observers and the population
    // refresh.
    _saveService->Save();
}

void KelmZonesEventsEmitter::PlayEndBuildingFX(const ZoneController& zone) const {
    _soundService->PlaySound("building_finished");
    _globalPoolSystem->Spawn(ZonesSettings::Require().newBuild, zone.UniqueId(), PositionOf(zone.GetTransform()));
}

} // namespace Velkaro::Kelm
