/*
 * Turns the steps of a mission's life into sounds and menu refreshes, and passes the current
 * mission's effects on to zones under construction. MissionsSystem calls the emitter after it has
 * changed its own state, so a menu refreshed here reads the new state. The listener works in the
 * other direction: on a zone event it asks MissionsSystem for the running mission and applies that
 * mission to the zone.
 */
#include "city/progression/missions/missions_events.h"

#include "city/progression/missions/missions_system.h"
#include "city/screens/hud/main_menu.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/missions/mission_menu.h"
#include "city/screens/popups/game_over_menu.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "engine/reflect/type.h"
#include "kernel/audio/sound_service.h"

namespace Velkaro::Kelm {
namespace {

void RefreshMainMenuIfVisible(UISystem& ui) {
    if (MainMenu& menu = *ui.mainMenu; menu.IsVisible())
        menu.Refresh();
}

// Does nothing when no mission runs or when the zone is of another class, for which the cast gives
// null.
void ApplyCurrentEffects(MissionsSystem& missions, ZoneController& zone) {
    MissionController* mission = missions.CurrentMission();
    auto* cityZone = dynamic_cast<KelmZoneController*>(&zone);
    if (mission && cityZone)
        mission->ApplyEffectsToZone(*cityZone);
}

} // namespace

void MissionsEventsEmitter::Describe(Type<MissionsEventsEmitter>& type) {
    type.Inject<&MissionsEventsEmitter::_soundService>();
    type.Inject<&MissionsEventsEmitter::_uiSystem>();
}

void MissionsEventsEmitter::OnMissionStarted() {
    _soundService->PlaySound("mission_started");
}

void MissionsEventsEmitter::OnMissionAvailable() {
    RefreshMainMenuIfVisible(*_uiSystem);
}

// Menus that are hidden are left alone; an open mission menu has just its goals redrawn.
void MissionsEventsEmitter::OnMissionProgressAdded() {
    if (MissionMenu& menu = *_uiSystem->missionMenu; menu.IsVisible())
        menu.RefreshGoals();
    RefreshMainMenuIfVisible(*_uiSystem);
}

void MissionsEventsEmitter::OnMissionCompleted() {
    RefreshMainMenuIfVisible(*_uiSystem);
    _soundService->PlaySound("mission_completed");
}

void MissionsEventsEmitter::OnMissionClaimed() {
    RefreshMainMenuIfVisible(*_uiSystem);
    _soundService->PlaySound("mission_claimed");
}

// The mission is already disposed of at this point, so the main menu is refreshed without a
// current mission before the game over menu is shown.
void MissionsEventsEmitter::OnMissionTimesOut() {
    RefreshMainMenuIfVisible(*_uiSystem);
    const Ref<UISystem> ui = _uiSystem.Get();
    ui->ShowMenu(*ui->gameOverMenu);
    _soundService->PlaySound("mission_failed");
}

void MissionsEventsListener::Describe(Type<MissionsEventsListener>& type) {
    type.Inject<&MissionsEventsListener::_soundService>();
    type.Inject<&MissionsEventsListener::_missionsSystem>();
}

// One zone can get here and to OnZoneEndBuilding under the same mission, so its effects can be
// applied to that zone twice.
void MissionsEventsListener::OnZoneStartBuilding(ZoneController& zone) {
    _soundService->PlaySound("building_started");
    ApplyCurrentEffects(*_missionsSystem, zone);
}

void MissionsEventsListener::OnZoneEndBuilding(ZoneController& zone) {
    _soundService->PlaySound("building_finished");
    ApplyCurrentEffects(*_missionsSystem, zone);
}

} // namespace Velkaro::Kelm
