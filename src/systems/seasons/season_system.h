/*
 * Models ranked seasons over static records and declares the system that times them and picks
 * their rewards. A season or reward is a thin wrapper: AssociateWith hands it a shared record, and
 * most getters then read straight through to that record. SeasonsWarehouse::ResolveReferences ties
 * rewards to a season, so a season's reward list means little before that step. SeasonSystem takes
 * season ids rather than objects in its public queries, and works with a warehouse of seasons, the
 * ranking controller and the server's clock.
 */
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/installer.h"
#include "engine/text/date_time.h"
#include "kernel/mvc/model.h"
#include "model/data_warehouse.h"
#include "model/records/season_records.h"

namespace Velkaro::Core {

// Names are enough here, as this header uses both classes just as arguments of Injected.
class IRankingController;
class ServerTimeController;

VELKARO_ENUM(ESeasonMode, Synchronous, Asynchronous);
VELKARO_ENUM(ESeasonPeriod, DAILY, WEEKLY, MONTHLY);

/// What a band of ratings, a top position or a top percentage earns.
class ISeasonReward : public IModel {
public:
    virtual const std::shared_ptr<SeasonRewardStaticModel>& Template() const = 0;
    virtual void AssociateWith(std::shared_ptr<SeasonRewardStaticModel> rewardTemplate) = 0;
    // Percentage, position and rating band sit side by side, and nothing in this interface says
    // which of them applies to a given reward. Code that picks a reward has to judge that from the
    // values.
    virtual int Percentage() const = 0;
    virtual int Position() const = 0;
    virtual int MinElo() const = 0;
    virtual int MaxElo() const = 0;
    virtual std::string Rank() const = 0;
    // Each gives a fallback beyond its list.
    virtual std::string GetResourceName(int index) const = 0;
    virtual int GetResourceAmount(int index) const = 0;
    virtual std::string GetItemName(int index) const = 0;
    virtual int GetItemAmount(int index) const = 0;
    virtual std::string GachaId() const = 0;
};

class SeasonReward : public ISeasonReward {
public:
    // Returns a reference to the member itself, so a later AssociateWith changes what a caller's
    // reference sees. Copy the pointer to keep the old record.
    const std::shared_ptr<SeasonRewardStaticModel>& Template() const override { return _template; }
    // Must come before any other use of the reward: the getters and SetId dereference the record
    // without a null check.
    void AssociateWith(std::shared_ptr<SeasonRewardStaticModel> rewardTemplate) override {
        _template = std::move(rewardTemplate);
    }
    int Percentage() const override { return _template->percent; }
    int Position() const override { return _template->position; }
    int MinElo() const override { return _template->min_elo; }
    int MaxElo() const override { return _template->max_elo; }
    std::string Rank() const override { return _template->rank; }
    std::string GetResourceName(int index) const override;
    int GetResourceAmount(int index) const override;
    std::string GetItemName(int index) const override;
    int GetItemAmount(int index) const override;
    std::string GachaId() const override { return _template->gacha; }
    std::string Id() const override { return _template->id; }
    // Writes into the shared record, so whoever else holds that record sees the new id too.
    void SetId(std::string id) override { _template->id = std::move(id); }

private:
    // Null until AssociateWith. Ownership is shared, so the record lives at least as long as this
    // reward refers to it.
    std::shared_ptr<SeasonRewardStaticModel> _template;
};

/// A ranked season that repeats each day, week or month, and the rewards that it owns.
class ISeason : public IModel {
public:
    using Rewards = std::vector<std::shared_ptr<ISeasonReward>>;

    virtual const std::shared_ptr<SeasonStaticModel>& Template() const = 0;
    virtual void AssociateWith(std::shared_ptr<SeasonStaticModel> seasonTemplate) = 0;
    virtual ESeasonMode Mode() const = 0;
    virtual bool ReduceEloOnRestart() const = 0;
    virtual std::string PrizesPrefix() const = 0;
    virtual ESeasonPeriod Period() const = 0;
    virtual std::string MessagesLanguageKey() const = 0;
    virtual bool DeleteRankingOnRestart() const = 0;
    virtual int RestartBaseElo() const = 0;
    virtual float RestartEloFactor() const = 0;
    virtual int RankingsCount() const = 0;
    /// Empty beyond the list.
    virtual std::string GetRankingName(int rankingPosition) const = 0;
    virtual bool IsWeekDayIgnored(int dayIndex) const = 0;
    virtual void AddReward(std::shared_ptr<ISeasonReward> reward) = 0;
    virtual bool HasReward(const std::shared_ptr<ISeasonReward>& reward) const = 0;
    virtual int RewardCount() const = 0;
    /// Seconds.
    virtual int PreSeasonDuration() const = 0;
    // A reference to the season's own list, not a snapshot.
    virtual const Rewards& GetRewards() const = 0;

    // These two let a season stand in a range-based for loop over its rewards. Don't call
    // AddReward inside such a loop: growing the vector can invalidate the iterators.
    auto begin() const { return GetRewards().begin(); }
    auto end() const { return GetRewards().end(); }
};

class Season : public ISeason {
public:
    const std::shared_ptr<SeasonStaticModel>& Template() const override { return _template; }
    // Needed before the other getters that read the record, as with a reward. Mode and Period are
    // the exception, since they answer from fields of this class.
    void AssociateWith(std::shared_ptr<SeasonStaticModel> seasonTemplate) override;
    ESeasonMode Mode() const override { return _mode; }
    // The flag is elo_reduction, while RestartEloFactor reads the similarly named elo_reduce. Take
    // care not to swap them.
    bool ReduceEloOnRestart() const override { return _template->elo_reduction; }
    std::string PrizesPrefix() const override { return _template->prizes_prefix; }
    ESeasonPeriod Period() const override { return _period; }
    std::string MessagesLanguageKey() const override { return _template->language_key; }
    bool DeleteRankingOnRestart() const override { return _template->delete_ranking; }
    int RestartBaseElo() const override { return _template->elo_base; }
    float RestartEloFactor() const override { return _template->elo_reduce; }
    // Counts the names in the record, so this is also the number of entries that SelectRewards
    // gives for the season.
    int RankingsCount() const override { return int(_template->ranking_names.size()); }
    std::string GetRankingName(int rankingPosition) const override;
    bool IsWeekDayIgnored(int dayIndex) const override;
    /// Takes a reward twice if given it twice.
    void AddReward(std::shared_ptr<ISeasonReward> reward) override;
    bool HasReward(const std::shared_ptr<ISeasonReward>& reward) const override;
    int RewardCount() const override { return int(_rewards.size()); }
    int PreSeasonDuration() const override { return _template->pre_season_duration; }
    const Rewards& GetRewards() const override { return _rewards; }
    std::string Id() const override { return _template->id; }
    // As with a reward, this renames the shared record rather than this object alone.
    void SetId(std::string id) override { _template->id = std::move(id); }

private:
    std::shared_ptr<SeasonStaticModel> _template;
    // Mode and period are kept here as enums instead of being read from the record on each call.
    // Changing the record afterwards does not by itself change them; until they are set, a season
    // reads as synchronous and daily.
    ESeasonMode _mode = ESeasonMode::Synchronous;
    ESeasonPeriod _period = ESeasonPeriod::DAILY;
    // Shares ownership of the rewards, so they stay alive while the season lists them.
    Rewards _rewards;
};

using SeasonFactory = Engine::Factory<ISeason>;
using SeasonRewardFactory = Engine::Factory<ISeasonReward>;

// Adds nothing to its base; it gives the warehouse of rewards a class name of its own.
class SeasonRewardsWarehouse : public DataWarehouse<ISeasonReward> {};

/// Gives each season the rewards whose ids hold its prizes prefix.
class SeasonsWarehouse : public DataWarehouse<ISeason> {
public:
    static void Describe(Type<SeasonsWarehouse>& type);

    // Declaring this override would hide the base's other overloads of the same name, which is why
    // the using declaration follows it.
    bool ResolveReferences(ISeason& season) override;
    using DataWarehouse<ISeason>::ResolveReferences;

private:
    // Holds rewards, whatever the name suggests. The seasons are in this class's own base.
    Injected<IWarehouse<ISeasonReward>> _seasonsWarehouse;
};

/// When seasons begin and end, and what a player has earned in each of their rankings. All times are Unix seconds;
/// the period's bounds come from the device's date, what has passed of it from the server's clock.
class SeasonSystem : public IInitializable {
public:
    static void Describe(Type<SeasonSystem>& type);

    // Empty because there is nothing to prepare, but IInitializable still requires it.
    void Initialize() override {}

    std::shared_ptr<ISeason> GetFirstNotFinishedSeason() const;
    bool HasFinished(const std::string& seasonId) const;
    int CalculateDuration(const std::string& seasonId, bool includePreSeason) const;
    int CalculatePreSeasonDuration(const std::string& seasonId) const;
    int CalculateSecondsElapsed(const std::string& seasonId, bool includePreSeason) const;
    int CalculateSecondsRemaining(const std::string& seasonId) const;
    int CalculatePreSeasonSecondsRemaining(const std::string& seasonId) const;
    bool HasStarted(const std::string& seasonId) const;
    bool IsPreSeason(const std::string& seasonId) const;
    bool HasFinishedDailySeason() const;
    bool HasFinishedWeeklySeason() const;
    bool HasFinishedMonthlySeason() const;
    /// One for each named ranking of the season, in order; null where nothing is earned.
    std::vector<std::shared_ptr<ISeasonReward>> SelectRewards(const std::string& userId,
                                                              const std::string& seasonId) const;
    std::shared_ptr<ISeasonReward> SelectReward(const std::string& userId, const std::string& rankingId,
                                                const std::string& seasonId) const;

    /// The current period's start and end.
    static std::pair<int, int> PeriodBounds(ESeasonPeriod period, const DateTime& today);

private:
    int Now() const;
    /// Of the current period, plus the pre-season unless `includePreSeason`.
    int Start(const ISeason& season, bool includePreSeason) const;
    // Takes no pre-season flag, because the pre-season moves just the start. For a day of 86,400
    // seconds with a pre-season of 3,600, Start to End spans 86,400 with the pre-season included
    // and 82,800 without it.
    int End(const ISeason& season) const;

    // Here the name fits: this one holds seasons, unlike the member of the same name in
    // SeasonsWarehouse.
    Injected<IWarehouse<ISeason>> _seasonsWarehouse;
    Injected<IRankingController> _rankingController;
    Injected<ServerTimeController> _serverTimeController;
};

class DISeasonsInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
