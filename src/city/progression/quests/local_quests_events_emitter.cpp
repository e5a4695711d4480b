/*
 * Carries quest events to the rest of the game: the main menu's widget is refreshed, a completion
 * plays a sound, and a claim is saved and sent to analytics.
 */
#include "city/progression/quests/local_quests_events_emitter.h"

#include "city/progression/quests/local_quests_system.h"
#include "city/screens/hud/main_menu.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/quests/local_quests_main_widget.h"
#include "engine/reflect/type.h"
#include "kernel/audio/sound_service.h"
#include "server/analytics/bi_game_event_system.h"
#include "server/analytics/bi_game_event_use_cases.h"
#include "server/save/save_service.h"

namespace Velkaro::Kelm {

void LocalQuestsEventsEmitter::Describe(Type<LocalQuestsEventsEmitter>& type) {
    type.Inject<&LocalQuestsEventsEmitter::_localQuestsSystem>();
    type.Inject<&LocalQuestsEventsEmitter::_saveService>();
    type.Inject<&LocalQuestsEventsEmitter::_biGameEventUseCases>();
    type.Inject<&LocalQuestsEventsEmitter::_biGameEventSystem>();
    type.Inject<&LocalQuestsEventsEmitter::_soundService>();
    type.Inject<&LocalQuestsEventsEmitter::_uiSystem>();
}

void LocalQuestsEventsEmitter::OnQuestCompleted(ILocalQuestController&) {
    RefreshWidget();
    _soundService->PlaySound("mission_completed");
}

void LocalQuestsEventsEmitter::OnQuestGroupClaimed(ILocalQuestGroupController&) {
    // Comes before RecordClaim, so that the widget and the save follow whatever the groups'
    // refresh changes.
    _localQuestsSystem->RefreshQuestGroups();
    RecordClaim();
}

void LocalQuestsEventsEmitter::RefreshWidget() {
    _uiSystem->mainMenu->LocalQuestsWidget().Refresh();
}

void LocalQuestsEventsEmitter::RecordClaim() {
    RefreshWidget();
    _saveService->Save();
    // The goal event has to be queued before the forced sending below, or it would not be part of
    // it.
    _biGameEventUseCases->EnqueueGoalEvent();
    _biGameEventSystem->ForceSendEvents();
}

} // namespace Velkaro::Kelm
