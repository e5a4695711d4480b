/*
 * Keeps the latest rankings by id, with the time each one arrived. The data comes in through the
 * write-only `rankings` property, while the callbacks of `RefreshRanking` only tell how the call
 * ended. `IsRankingExpired` lets a caller decide when to ask again.
 */
#include "server/social/ranking_controller.h"

#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/text/numbers.h"
#include "server/calls/call_factory.h"

namespace Velkaro::Core {

void RankingItemModel::Describe(Type<RankingItemModel>& type) {
    type.Field<&RankingItemModel::id_user>("id_user");
    type.Field<&RankingItemModel::nick>("nick");
    // The score travels as text but is held as a number, hence the pair of methods in place of a
    // field.
    type.Property<&RankingItemModel::RankingScore, &RankingItemModel::SetRankingScore>("ranking_score");
}

std::string RankingItemModel::RankingScore() const {
    return ToText(score);
}

void RankingItemModel::SetRankingScore(const std::string& text) {
    // Text that is no number gives 0: "12.5" becomes 12.5 and "abc" becomes 0.
    score = TryParseDouble(text).value_or(0);
}

void RankingModel::Describe(Type<RankingModel>& type) {
    type.Field<&RankingModel::ranking>("ranking");
    type.Field<&RankingModel::position>("position");
    type.Field<&RankingModel::score>("score");
}

void RankingSettings::Describe(Type<RankingSettings>& type) {
    type.Field<&RankingSettings::expirationDuration>("expirationDuration");
}

void RankingController::Describe(Type<RankingController>& type) {
    type.Inject<&RankingController::_rankingSettings>();
    type.Inject<&RankingController::_callFactory>();
    // With no getter, the property can be filled from data but not written out.
    type.Property<nullptr, &RankingController::SetRankings>("rankings");
}

std::shared_ptr<RankingModel> RankingController::GetRanking(const std::string& rankingId) const {
    return ValueOr(_ranking, rankingId);
}

bool RankingController::IsRankingExpired(const std::string& rankingId) const {
    const double* refreshed = FindValue(_lastRankingRefresh, rankingId);
    // A ranking that never arrived counts as expired. With a duration of 60, one received at
    // second 100 is still fresh at 159 and expired at 160.
    return !refreshed || Time::SinceStartup() - *refreshed >= _rankingSettings->expirationDuration;
}

void RankingController::RefreshRanking(const std::string&, OnRefreshRanking successCallback,
                                       OnRefreshRanking errorCallback) {
    // The lambdas copy the callbacks, since the answer may come after this method has returned.
    _callFactory->Create<CallRefreshRanking>()->Call({this, [=](CallBase&) { successCallback(); }},
                                                     {this, [=](CallBase&) { errorCallback(); }});
}

void RankingController::SetRankings(const Rankings& rankings) {
    // Merges by id: rankings that are not in the new data keep their old entry and time. Both maps
    // change together, so a ranking and its age stay in step.
    for (const auto& [id, ranking] : rankings) {
        _ranking[id] = ranking;
        _lastRankingRefresh[id] = Time::SinceStartup();
    }
}

void DIRankingInstaller::Describe(Type<DIRankingInstaller>& type) {
    type.Field<&DIRankingInstaller::_settings>("settings");
}

void DIRankingInstaller::InstallBindings(Container& container) {
    container.BindInstance(_settings);
    container.Bind<RankingController>().As<IRankingController>().Eager();
}

} // namespace Velkaro::Core
