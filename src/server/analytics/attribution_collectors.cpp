/*
 * Reads the facts about the player that go along with attribution events. Values are fetched from
 * the models at the moment of the call and not cached, and a missing source turns into a default
 * instead of an error.
 */
#include "server/analytics/attribution_collectors.h"

#include "engine/reflect/type.h"
#include "model/game_dynamic_model.h"
#include "model/records/progress_records.h"
#include "model/user_model.h"
#include "server/analytics/bi_game_event_system.h"

namespace Velkaro::Core {

void AppsFlyerPlayerTagCollector::Describe(Type<AppsFlyerPlayerTagCollector>& type) {
    type.Inject<&AppsFlyerPlayerTagCollector::_player>();
}

std::string AppsFlyerPlayerTagCollector::GetPlayerTag1() const {
    return _player->player_tag_1();
}

void KelmAppsFlyerProgressCollector::Describe(Type<KelmAppsFlyerProgressCollector>& type) {
    type.Inject<&KelmAppsFlyerProgressCollector::_biGameEventSystem>();
}

std::string KelmAppsFlyerProgressCollector::GetCurrentGoal() const {
    const IBiGameEventModelProvider* provider = _biGameEventSystem->DataProvider();
    // Without a data provider the answer is the core goal, the same text that FakeCollector gives,
    // so the receiver cannot tell the two cases apart.
    return provider ? provider->GetCurrentGoal() : CoreBiGameEventProvider::CoreGoal;
}

std::string FakeCollector::GetCurrentGoal() const {
    return CoreBiGameEventProvider::CoreGoal;
}

void AppsFlyerStatisticsCollector::Describe(Type<AppsFlyerStatisticsCollector>& type) {
    type.Inject<&AppsFlyerStatisticsCollector::_gameDynamicModel>();
}

int AppsFlyerStatisticsCollector::Int(const std::string& statistic) const {
    const auto record = _gameDynamicModel->GetStatistic(statistic);
    // A missing record and a stored 0 look the same to the caller.
    return record ? record->int_value : 0;
}

float AppsFlyerStatisticsCollector::Float(const std::string& statistic) const {
    const auto record = _gameDynamicModel->GetStatistic(statistic);
    // A record has separate int and float members, so a getter must go through the helper that
    // fits its statistic.
    return record ? record->float_value : 0;
}

} // namespace Velkaro::Core
