/*
 * Splits the player's data for the attribution service into three interfaces, for tags, progress
 * and statistics, so a game can replace one source and keep the others. The provider takes them
 * from the container or through its setters. While analytics are enabled it asks all the getters
 * again for each event it is given, so an implementation should answer quickly and change nothing.
 */
#pragma once

#include "engine/container/injected.h"

#include <string>

namespace Velkaro::Core {

class IBiGameEventSystem;
class IGameDynamicModel;
class UserModel;

// What the attribution service is told about the player with every event.

class IAppsFlyerPlayerTagCollector {
public:
    virtual ~IAppsFlyerPlayerTagCollector() = default;

    // The four go out as player_tag_1 to player_tag_4; an empty one is still sent, as an empty
    // value.
    virtual std::string GetPlayerTag1() const = 0;
    virtual std::string GetPlayerTag2() const = 0;
    virtual std::string GetPlayerTag3() const = 0;
    virtual std::string GetPlayerTag4() const = 0;
};

// Two implementations follow; a game binds one or passes its own to the provider. With no progress
// collector the provider logs an error and leaves out the whole block of player data, tags and
// statistics included.
class IAppsFlyerProgressCollector {
public:
    virtual ~IAppsFlyerProgressCollector() = default;

    virtual std::string GetCurrentGoal() const = 0;
};

class IAppsFlyerStatisticsCollector {
public:
    virtual ~IAppsFlyerStatisticsCollector() = default;

    // A single number such as 1.2; a text such as "1.2.3" does not fit in here.
    virtual float GetFirstVersion() const = 0;
    virtual int GetTotalPurchases() const = 0;
    virtual int GetTotalSessions() const = 0;
    virtual int GetBoughtGems() const = 0;
    virtual int GetEarnedGems() const = 0;
    virtual int GetSpentGems() const = 0;
    virtual int GetAdsViewed() const = 0;
    virtual float GetTotalUsd() const = 0;
};

class AppsFlyerPlayerTagCollector : public Object, public IAppsFlyerPlayerTagCollector {
public:
    static void Describe(Type<AppsFlyerPlayerTagCollector>& type);

    std::string GetPlayerTag1() const override;
    // Only the first tag has a source in the user model. A game with more tags supplies its own
    // collector.
    std::string GetPlayerTag2() const override { return {}; }
    std::string GetPlayerTag3() const override { return {}; }
    std::string GetPlayerTag4() const override { return {}; }

private:
    Injected<UserModel> _player;
};

/// The goal that the game's business-intelligence provider names.
class KelmAppsFlyerProgressCollector : public Object, public IAppsFlyerProgressCollector {
public:
    static void Describe(Type<KelmAppsFlyerProgressCollector>& type);

    std::string GetCurrentGoal() const override;

private:
    Injected<IBiGameEventSystem> _biGameEventSystem;
};

/// For a game without goals.
class FakeCollector : public Object, public IAppsFlyerProgressCollector {
public:
    std::string GetCurrentGoal() const override;
};

/// The server's statistics; 0 for one that it does not keep.
class AppsFlyerStatisticsCollector : public Object, public IAppsFlyerStatisticsCollector {
public:
    static void Describe(Type<AppsFlyerStatisticsCollector>& type);

    // The names are looked up as plain text, so a misspelt one raises no error and simply reads as
    // 0.
    float GetFirstVersion() const override { return Float("FIRST_CLIENT_VERSION"); }
    int GetTotalPurchases() const override { return Int("TOTAL_PURCHASES"); }
    int GetTotalSessions() const override { return Int("NUM_SESSIONS"); }
    int GetBoughtGems() const override { return Int("BOUGHT_gems"); }
    int GetEarnedGems() const override { return Int("EARNED_gems"); }
    int GetSpentGems() const override { return Int("SPENT_gems"); }
    int GetAdsViewed() const override { return Int("VIEWED_ADS"); }
    float GetTotalUsd() const override { return Float("TOTAL_USD"); }

private:
    int Int(const std::string& statistic) const;
    float Float(const std::string& statistic) const;

    Injected<IGameDynamicModel> _gameDynamicModel;
};

} // namespace Velkaro::Core
