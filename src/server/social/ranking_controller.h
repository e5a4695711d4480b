#pragma once

#include "engine/assets/asset.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/installer.h"
#include "server/calls/call_base.h"

namespace Velkaro::Core {

class CallFactory;

/// One line of a ranking.
struct RankingItemModel {
    static void Describe(Type<RankingItemModel>& type);

    std::string Id() const { return id_user; }
    std::string RankingScore() const;
    /// A text that is no number gives 0.
    void SetRankingScore(const std::string& text);

    std::string id_user;
    std::string nick;
    double score = 0;
};

/// A leaderboard in the server's order, with the player's own place in it.
struct RankingModel {
    static void Describe(Type<RankingModel>& type);

    int GetRankingCount() const { return static_cast<int>(ranking.size()); }
    const RankingItemModel& GetRankingItem(int index) const { return ranking.at(index); }
    auto begin() const { return ranking.begin(); }
    auto end() const { return ranking.end(); }

    std::vector<RankingItemModel> ranking;
    int position = 0;
    int score = 0;
};

class RankingSettings : public Asset {
public:
    static void Describe(Type<RankingSettings>& type);

    /// In seconds.
    float expirationDuration = 1800;
};

using OnRefreshRanking = Action<>;

/// Holds the rankings. A reply's "rankingData" fills the listed members of whichever one is bound.
class IRankingController {
public:
    virtual ~IRankingController() = default;

    /// Null for one that has never come.
    virtual std::shared_ptr<RankingModel> GetRanking(const std::string& rankingId) const = 0;
    virtual bool IsRankingExpired(const std::string& rankingId) const = 0;
    /// The id is not sent: the server decides which rankings its reply brings.
    virtual void RefreshRanking(const std::string& rankingId, OnRefreshRanking successCallback = {},
                                OnRefreshRanking errorCallback = {}) = 0;
};

class RankingController : public Object, public IRankingController {
public:
    using Rankings = OrderedMap<std::string, std::shared_ptr<RankingModel>>;

    static void Describe(Type<RankingController>& type);

    std::shared_ptr<RankingModel> GetRanking(const std::string& rankingId) const override;
    bool IsRankingExpired(const std::string& rankingId) const override;
    void RefreshRanking(const std::string& rankingId, OnRefreshRanking successCallback = {},
                        OnRefreshRanking errorCallback = {}) override;

private:
    void SetRankings(const Rankings& rankings);

    Injected<RankingSettings> _rankingSettings;
    Injected<CallFactory> _callFactory;
    Rankings _ranking;
    /// In real seconds since start-up.
    OrderedMap<std::string, double> _lastRankingRefresh;
};

struct CallRefreshRanking : CallWithSession {
    CallRefreshRanking() : CallWithSession("/User/RefreshRanking", RankingData) {}
    bool ChangesServerState() const override { return false; }
};

class DIRankingInstaller : public Installer {
public:
    static void Describe(Type<DIRankingInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    std::shared_ptr<RankingSettings> _settings = std::make_shared<RankingSettings>();
};

} // namespace Velkaro::Core
