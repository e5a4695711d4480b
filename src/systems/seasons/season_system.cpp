/*
 * Works out when seasons run and which rewards a player has earned in them. A season has no stored
 * dates: PeriodBounds derives the current day, week or month, and Start and End feed the duration,
 * elapsed and remaining figures, all in seconds. The warehouse attaches rewards to seasons by id,
 * and SelectReward later walks them in that order against a ranking. Most queries answer an
 * unknown season id with 0, false or null.
 */
#include "systems/seasons/season_system.h"

#include "engine/reflect/type.h"
#include "kernel/time/date_time_extensions.h"
#include "server/clock/server_time_controller.h"
#include "server/social/ranking_controller.h"

namespace Velkaro::Core {
namespace {

// A negative index or one past the end gives the fallback. Callers with text name std::string
// explicitly, because a literal fallback would otherwise deduce a different T.
template <class T>
T At(const std::vector<T>& values, int index, T fallback) {
    return index >= 0 && index < int(values.size()) ? values[std::size_t(index)] : fallback;
}

constexpr int Day = 86400;

} // namespace

std::string SeasonReward::GetResourceName(int index) const {
    return At<std::string>(_template->resources, index, "none");
}

int SeasonReward::GetResourceAmount(int index) const {
    return At(_template->amounts, index, 0);
}

std::string SeasonReward::GetItemName(int index) const {
    return At<std::string>(_template->items, index, "");
}

int SeasonReward::GetItemAmount(int index) const {
    return At(_template->item_amounts, index, 0);
}

// The template must not be null, as it is read at once. Text that matches no enum value falls back
// to Synchronous for the mode and DAILY for the period.
void Season::AssociateWith(std::shared_ptr<SeasonStaticModel> seasonTemplate) {
    _template = std::move(seasonTemplate);
    _mode = ParseEnum<ESeasonMode>(_template->mode).value_or(ESeasonMode::Synchronous);
    _period = ParseEnum<ESeasonPeriod>(_template->start).value_or(ESeasonPeriod::DAILY);
}

std::string Season::GetRankingName(int rankingPosition) const {
    return At<std::string>(_template->ranking_names, rankingPosition, "");
}

bool Season::IsWeekDayIgnored(int dayIndex) const {
    return std::ranges::find(_template->ignore_week_days, dayIndex) != _template->ignore_week_days.end();
}

void Season::AddReward(std::shared_ptr<ISeasonReward> reward) {
    if (reward)
        _rewards.push_back(std::move(reward));
}

// Compares pointers, not ids: two objects with equal ids count as different rewards.
bool Season::HasReward(const std::shared_ptr<ISeasonReward>& reward) const {
    return reward && std::ranges::find(_rewards, reward) != _rewards.end();
}

void SeasonsWarehouse::Describe(Type<SeasonsWarehouse>& type) {
    type.Inject<&SeasonsWarehouse::_seasonsWarehouse>();
}

// Despite its name, the member walked here holds rewards. One belongs to the season if its id
// contains the prefix at any place. The HasReward test keeps a repeated resolve from adding it
// twice.
bool SeasonsWarehouse::ResolveReferences(ISeason& season) {
    for (const auto& reward : *_seasonsWarehouse)
        if (reward->Id().find(season.PrizesPrefix()) != std::string::npos && !season.HasReward(reward))
            season.AddReward(reward);
    return true;
}

void SeasonSystem::Describe(Type<SeasonSystem>& type) {
    type.Inject<&SeasonSystem::_seasonsWarehouse>();
    type.Inject<&SeasonSystem::_rankingController>();
    type.Inject<&SeasonSystem::_serverTimeController>();
}

// Returns start and end timestamps. For a Wednesday, WEEKLY gives that week's Monday 00:00 and the
// Monday after; for any day in April, MONTHLY gives 1 April and 30 April, both at 00:00.
std::pair<int, int> SeasonSystem::PeriodBounds(ESeasonPeriod period, const DateTime& today) {
    const DateTime date = today.Date();
    switch (period) {
    case ESeasonPeriod::WEEKLY: {
        const int start = ToTimestamp(StartOfWeek(date, DayOfWeek::Monday));
        return {start, start + 7 * Day};
    }
    case ESeasonPeriod::MONTHLY: {
        const DateTime first(date.Year(), date.Month(), 1);
        // A month ends at the start of its last day.
        return {ToTimestamp(first), ToTimestamp(first.AddMonths(1).AddDays(-1))};
    }
    case ESeasonPeriod::DAILY:
    default: return {ToTimestamp(date), ToTimestamp(date.AddDays(1))};
    }
}

int SeasonSystem::Now() const {
    return _serverTimeController->GetServerTimestamp();
}

// The pre-season is the opening part of the period. With a weekly season and a pre-season of
// 86400, passing true gives Monday 00:00 and false gives Tuesday 00:00.
int SeasonSystem::Start(const ISeason& season, bool includePreSeason) const {
    const int start = PeriodBounds(season.Period(), DateTime::UtcNow()).first;
    return includePreSeason ? start : start + season.PreSeasonDuration();
}

int SeasonSystem::End(const ISeason& season) const {
    return PeriodBounds(season.Period(), DateTime::UtcNow()).second;
}

std::shared_ptr<ISeason> SeasonSystem::GetFirstNotFinishedSeason() const {
    for (const auto& season : *_seasonsWarehouse)
        if (season && !HasFinished(season->Id()))
            return season;
    return nullptr;
}

bool SeasonSystem::HasFinished(const std::string& seasonId) const {
    const auto season = _seasonsWarehouse->Find(seasonId);
    return season && Now() >= End(*season);
}

int SeasonSystem::CalculateDuration(const std::string& seasonId, bool includePreSeason) const {
    const auto season = _seasonsWarehouse->Find(seasonId);
    return season ? End(*season) - Start(*season, includePreSeason) : 0;
}

// The end cancels out, leaving the gap between the two starts: 604800 - 518400 = 86400 for a
// weekly season with a one-day pre-season.
int SeasonSystem::CalculatePreSeasonDuration(const std::string& seasonId) const {
    return CalculateDuration(seasonId, true) - CalculateDuration(seasonId, false);
}

// Negative during the pre-season when that is not included: at Monday 06:00, with a one-day
// pre-season, 21600 - 86400 = -64800.
int SeasonSystem::CalculateSecondsElapsed(const std::string& seasonId, bool includePreSeason) const {
    const auto season = _seasonsWarehouse->Find(seasonId);
    return season ? Now() - Start(*season, includePreSeason) : 0;
}

// The start cancels out, so this is the time to the end even during the pre-season: 518400 + 64800
// = 583200 in that case. It is not clamped at 0.
int SeasonSystem::CalculateSecondsRemaining(const std::string& seasonId) const {
    return CalculateDuration(seasonId, false) - CalculateSecondsElapsed(seasonId, false);
}

int SeasonSystem::CalculatePreSeasonSecondsRemaining(const std::string& seasonId) const {
    const int preSeason = CalculatePreSeasonDuration(seasonId);
    const int elapsed = CalculateSecondsElapsed(seasonId, true);
    // Stops at 0 once the pre-season is over; at Monday 06:00 it gives 86400 - 21600 = 64800.
    return preSeason < elapsed ? 0 : preSeason - elapsed;
}

bool SeasonSystem::HasStarted(const std::string& seasonId) const {
    // The lookup is needed because an unknown season has 0 seconds elapsed, which would pass as
    // started.
    return _seasonsWarehouse->Find(seasonId) && CalculateSecondsElapsed(seasonId, false) >= 0;
}

bool SeasonSystem::IsPreSeason(const std::string& seasonId) const {
    const auto season = _seasonsWarehouse->Find(seasonId);
    // The strict comparison ends the pre-season in the very second in which HasStarted turns true.
    return season && CalculateSecondsElapsed(seasonId, true) < season->PreSeasonDuration();
}

bool SeasonSystem::HasFinishedDailySeason() const {
    return Now() >= PeriodBounds(ESeasonPeriod::DAILY, DateTime::UtcNow()).second;
}

bool SeasonSystem::HasFinishedWeeklySeason() const {
    return Now() >= PeriodBounds(ESeasonPeriod::WEEKLY, DateTime::UtcNow()).second;
}

bool SeasonSystem::HasFinishedMonthlySeason() const {
    return Now() >= PeriodBounds(ESeasonPeriod::MONTHLY, DateTime::UtcNow()).second;
}

std::vector<std::shared_ptr<ISeasonReward>> SeasonSystem::SelectRewards(const std::string& userId,
                                                                        const std::string& seasonId) const {
    std::vector<std::shared_ptr<ISeasonReward>> rewards;
    const auto season = _seasonsWarehouse->Find(seasonId);
    if (!season)
        return rewards;
    for (int i = 0; i < season->RankingsCount(); ++i)
        if (const std::string name = season->GetRankingName(i); !name.empty())
            rewards.push_back(SelectReward(userId, name, seasonId));
    return rewards;
}

std::shared_ptr<ISeasonReward> SeasonSystem::SelectReward(const std::string& userId, const std::string& rankingId,
                                                          const std::string& seasonId) const {
    const auto season = _seasonsWarehouse->Find(seasonId);
    const auto ranking = season ? _rankingController->GetRanking(rankingId) : nullptr;
    if (!ranking)
        return nullptr;
    const auto& entries = ranking->ranking;
    // Looks through all the player's entries until one meets the condition; a player who is not in
    // the ranking gets no reward.
    const auto userAt = [&](auto accepts) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].id_user == userId && accepts(i, entries[i]))
                return true;
        return false;
    };
    // The first reward that passes wins, so their order in the season matters. Each is judged by
    // one criterion only: score bounds come before position, and position before percentage. With
    // none of them set, it cannot pass.
    for (const auto& reward : *season) {
        bool passes = false;
        if (reward->MinElo() > 0 || reward->MaxElo() > 0) {
            passes = userAt([&](std::size_t, const RankingItemModel& entry) {
                // The upper bound is excluded, so with bounds 1000 to 1200 and 1200 to 1400 a
                // score of 1200 fits only the second.
                return reward->MinElo() <= entry.score && entry.score < reward->MaxElo();
            });
        } else if (reward->Position() > 0) {
            // Entries count from 0 and positions from 1: position 3 accepts indexes 0, 1 and 2.
            passes = userAt([&](std::size_t i, const RankingItemModel&) { return int(i) <= reward->Position() - 1; });
        } else if (reward->Percentage() > 0) {
            // With a single entry there is no share to speak of.
            passes = userAt([&](std::size_t i, const RankingItemModel&) {
                // The first entry stands at 0 percent and the last at 100. Among five entries,
                // index 1 is at 25, so a percentage of 25 takes in the first two. The size test
                // also prevents a division by zero.
                return entries.size() > 1 &&
                       float(i) / float(entries.size() - 1) * 100.0f <= float(reward->Percentage());
            });
        }
        if (passes)
            return reward;
    }
    return nullptr;
}

void DISeasonsInstaller::InstallBindings(Container& container) {
    container.BindFactory<ISeason>(std::type_identity<Season>());
    container.BindFactory<ISeasonReward>(std::type_identity<SeasonReward>());
    container.Bind<SeasonsWarehouse>().As<IWarehouse<ISeason>>();
    container.Bind<SeasonRewardsWarehouse>().As<IWarehouse<ISeasonReward>>();
    container.Bind<SeasonSystem>();
}

} // namespace Velkaro::Core
