/*
 * Carries out the consequences of an unlock in the running city: a sound, fresh zone attributes
 * for bonus entries, a save, a refresh of open menus and an analytics event.
 * InnovationController::Unlock calls OnInnovationUnlocked once its model is marked, so the steps
 * here find the innovation already unlocked. Bonuses are looked up in the game's static data and
 * matched to zones by template id.
 */
#include "city/progression/innovations/innovations_events_emitter.h"

#include "city/progression/innovations/innovations_system.h"
#include "city/screens/build/build_menu.h"
#include "city/screens/hud/main_menu.h"
#include "city/screens/kit/ui_system.h"
#include "city/simulation/analytics/ga_analytics_use_cases.h"
#include "city/simulation/attributes/zone_attributes_sub_controller.h"
#include "city/simulation/attributes/zone_bonus_static_model.h"
#include "city/simulation/game/game_static_model.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "kernel/audio/sound_service.h"
#include "server/save/save_service.h"

namespace Velkaro::Kelm {

void InnovationsEventsEmitter::Describe(Type<InnovationsEventsEmitter>& type) {
    type.Inject<&InnovationsEventsEmitter::_soundService>();
    type.Inject<&InnovationsEventsEmitter::_gameStaticModel>();
    type.Inject<&InnovationsEventsEmitter::_saveService>();
    type.Inject<&InnovationsEventsEmitter::_zonesSystem>();
    type.Inject<&InnovationsEventsEmitter::_uiSystem>();
    type.Inject<&InnovationsEventsEmitter::_gaAnalyticsUseCases>();
}

void InnovationsEventsEmitter::OnInnovationUnlocked(const InnovationController& innovation) {
    _soundService->PlaySound("innovation_started");
    TryRefreshUnlocks(innovation);
    _saveService->Save();

    const UISystem& ui = *_uiSystem;
    // A menu that is not visible is skipped, so an unlock refreshes just what the player has open.
    if (ui.buildMenu->IsVisible())
        ui.buildMenu->Refresh();
    if (ui.mainMenu->IsVisible())
        ui.mainMenu->Refresh();
    _gaAnalyticsUseCases->SendAnalytics_InnovationUnlocked(innovation.Id());
}

void InnovationsEventsEmitter::TryRefreshUnlocks(const InnovationController& innovation) {
    const InnovationStaticModel& definition = innovation.StaticModel();
    // Type and id are read from the same index, so entries ZONE_BUILD, BONUS, BONUS lead to two
    // passes over the zones, one for each bonus id.
    for (std::size_t i = 0; i < definition.EntryCount(); ++i)
        if (const InnovationStaticModel::Entry entry = definition.EntryAt(i); entry.type == InnovationUnlock::BONUS)
            RefreshZonesOfBonus(std::string(entry.id));
}

void InnovationsEventsEmitter::RefreshZonesOfBonus(const std::string& bonusId) {
    const auto bonus = ValueOr(_gameStaticModel->zoneBonuses, bonusId);
    // An unknown bonus id is logged and ends this pass alone; the caller goes on with the
    // remaining entries.
    if (!bonus)
        return Log::Error("#INNOVATIONS# Cannot find zone bonus with id {}", bonusId);
    for (KelmZoneController* zone : _zonesSystem->KelmZones())
        if (bonus->zone == ANY_ZONE || bonus->zone == zone->TemplateId())
            zone->Attributes().Refresh();
}

} // namespace Velkaro::Kelm
