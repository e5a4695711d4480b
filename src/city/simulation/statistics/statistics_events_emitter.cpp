/*
 * Brings the local quests up to date after a statistic has changed. The quests refresh first and
 * the menu redraws second, or an open menu would show the progress from before the change.
 */
#include "city/simulation/statistics/statistics_events_emitter.h"

#include "city/progression/quests/local_quests_system.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/quests/local_quests_menu.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void StatisticsEventsEmitter::Describe(Type<StatisticsEventsEmitter>& type) {
    type.Inject<&StatisticsEventsEmitter::_localQuestsSystem>();
    type.Inject<&StatisticsEventsEmitter::_uiSystem>();
}

void StatisticsEventsEmitter::RefreshQuests() {
    _localQuestsSystem->RefreshQuests();
    if (LocalQuestsMenu& menu = *_uiSystem->localQuestsMenu; menu.IsVisible())
        menu.RefreshWidgets();
}

} // namespace Velkaro::Kelm
