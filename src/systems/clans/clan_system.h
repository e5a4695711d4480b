/*
 * Declares what the player can ask about and do with clans, and the class that carries it out.
 * Operations that may reach the server take a callback and also return a bool, while the const
 * queries answer at once. ClanSystem builds its inline permission checks from smaller ones:
 * membership, leadership, waiting time and the requirements for creating a clan. Its collaborators
 * arrive as Injected members, and the cache of clans is held apart from them in an optional.
 */
#pragma once

#include "engine/scene/installer.h"
#include "kernel/analytics/analytics_events.h"
#include "kernel/collections/expirable_partial_unique_list.h"
#include "systems/clans/clan_calls.h"
#include "systems/clans/clan_models.h"

#include <optional>

namespace Velkaro::Core {

// Forward declarations are enough here, because the header only names these types in references
// and template arguments. Code that calls their members must include their own headers.
class Character;
struct ClanReport;
class GameSettings;
class IAnalyticsProvider;
class IGameDynamicModel;
class IGameStaticModel;
class IMessageBusGlobalSubscriber;
class ServerTimeController;
class UserModel;

using OnClanReply = Action<std::shared_ptr<IClan>, EClanOperationError>;
using OnClansReply = Action<std::vector<std::shared_ptr<IClan>>, EClanOperationError>;
using OnClanOperationReply = Action<EClanOperationError>;

/// The player's clan, and the others. What can be checked here is checked first: a refusal answers before the
/// operation returns false. Otherwise the reply comes with the server's, and the operation returns true.
class IClanSystem {
public:
    virtual ~IClanSystem() = default;

    // On a refusal the callback runs before the method returns, so a caller must have the state
    // that its callback uses ready before it makes the call.
    virtual bool Create(const std::string& name, const std::string& description, const ClanVisuals& visuals,
                        OnClanReply onServerReply) = 0;
    virtual bool Find(const std::string& fuzzyName, OnClansReply onServerReply) = 0;
    virtual bool FindSuggestions(OnClansReply onServerReply) = 0;
    /// Asks the server only when the cached clan is incomplete or stale.
    virtual bool GetClan(const std::string& clanId, OnClanReply onServerReply) = 0;
    virtual bool Join(const std::string& clanId, OnClanReply onServerReply) = 0;
    virtual bool Leave(const std::string& clanId, OnClanOperationReply onServerReply) = 0;
    virtual bool KickPlayer(const std::string& clanId, const std::string& userId,
                            OnClanOperationReply onServerReply) = 0;
    /// An empty description and absent visuals are left as they are.
    virtual bool UpdateDetails(const std::string& description, const std::optional<ClanVisuals>& visuals,
                               OnClanReply onServerReply) = 0;
    // Not virtual: an implementation overrides only UpdateDetails and gets both shortcuts with it.
    // Since an empty description means no change, UpdateDescription("") cannot clear the text; it
    // asks for neither a new description nor new visuals.
    bool UpdateDescription(const std::string& description, OnClanReply onServerReply) {
        return UpdateDetails(description, std::nullopt, std::move(onServerReply));
    }
    // The empty braces become an empty description, which UpdateDetails leaves as it is, so only
    // the visuals are sent as a change.
    bool UpdateVisuals(const ClanVisuals& visuals, OnClanReply onServerReply) {
        return UpdateDetails({}, visuals, std::move(onServerReply));
    }

    virtual bool CanKickPlayers() const = 0;
    virtual bool IsMember() const = 0;
    // Asks about a given member and a given clan, whereas the form without arguments asks about
    // the player. The permission checks in ClanSystem use the latter.
    virtual bool IsMember(const std::string& memberId, const std::string& clanId) const = 0;
    virtual bool IsLeader() const = 0;
    virtual bool IsLeader(const std::string& memberId, const std::string& clanId) const = 0;
    virtual bool CanJoin() const = 0;
    virtual bool CanCreate() const = 0;
    /// In seconds; 0 when the player may join now.
    virtual int CalculateRemainigTimeToJoin() const = 0;
    /// Registers the clans that the dynamic model has newly brought.
    virtual void RefreshWarehouses() = 0;
};

class ClanSystem : public Object, public IClanSystem, public IInitializable {
public:
    static void Describe(Type<ClanSystem>& type);

    void Initialize() override;

    bool Create(const std::string& name, const std::string& description, const ClanVisuals& visuals,
                OnClanReply onServerReply) override;
    bool Find(const std::string& fuzzyName, OnClansReply onServerReply) override;
    bool FindSuggestions(OnClansReply onServerReply) override;
    bool GetClan(const std::string& clanId, OnClanReply onServerReply) override;
    bool Join(const std::string& clanId, OnClanReply onServerReply) override;
    bool Leave(const std::string& clanId, OnClanOperationReply onServerReply) override;
    bool KickPlayer(const std::string& clanId, const std::string& userId, OnClanOperationReply onServerReply) override;
    bool UpdateDetails(const std::string& description, const std::optional<ClanVisuals>& visuals,
                       OnClanReply onServerReply) override;

    // Both conditions are needed, and leadership is asked only once membership is established.
    bool CanKickPlayers() const override { return IsMember() && IsLeader(); }
    bool IsMember() const override;
    bool IsMember(const std::string& memberId, const std::string& clanId) const override;
    bool IsLeader() const override;
    bool IsLeader(const std::string& memberId, const std::string& clanId) const override;
    // A remaining time of 0 or less allows joining: with 30 seconds left the answer is false, with
    // 0 it is true for a player without a clan. Membership is tested first, so a member's
    // remaining time is not calculated.
    bool CanJoin() const override { return !IsMember() && CalculateRemainigTimeToJoin() <= 0; }
    // The waiting time plays no part here, so a player who must still wait to join a clan may
    // already be allowed to create one. The checks stop at the first that fails.
    bool CanCreate() const override { return !IsMember() && HasCreationResources() && HasCreationLevel(); }
    int CalculateRemainigTimeToJoin() const override;
    void RefreshWarehouses() override;

private:
    bool HasCreationResources() const;
    /// A player without a main character has no level to show.
    bool HasCreationLevel() const;
    std::shared_ptr<IClan> FindAndRefresh(const std::string& clanId, bool complete);
    bool IsCachedComplete(const std::shared_ptr<IClan>& clan) const;
    std::vector<std::shared_ptr<IClan>> FoundClans(const std::vector<std::string>& clanIds);

    // The extra parameters are optional and empty by default. SendFailure has no such defaults:
    // its caller must state both the error and its severity.
    void SendSuccess(const ClanReport& report, DesignEvent::Parameters parameters = {}) const;
    void SendFailure(const ClanReport& report, EClanOperationError error, ErrorEvent::ESeverity severity) const;

    Injected<UserModel> _userModel;
    Injected<IGameDynamicModel> _dynamicModel;
    Injected<GameSettings> _gameSettings;
    Injected<ServerTimeController> _serverTime;
    Injected<IWarehouse<Character>> _characterWarehouse;
    Injected<IGameStaticModel> _staticModel;
    Injected<IWarehouse<IClan>> _clanWarehouse;
    Injected<ClanFactory> _clanFactory;
    // From here on there is one factory per server operation, Create through UpdateDetails. A new
    // operation needs its own call type and factory beside these.
    Injected<Factory<CallCreateClan>> _createCallFactory;
    Injected<Factory<CallFindClan>> _findCallFactory;
    Injected<Factory<CallFindClanSuggestions>> _findSuggestionsCallFactory;
    Injected<Factory<CallGetClanInfo>> _getInfoCallFactory;
    Injected<Factory<CallJoinClan>> _joinCallFactory;
    Injected<Factory<CallLeaveClan>> _leaveCallFactory;
    Injected<Factory<CallKickPlayerFromClan>> _kickCallFactory;
    Injected<Factory<CallUpdateClanDetails>> _updateCallFactory;
    Injected<IMessageBusGlobalSubscriber> _messageBus;
    Injected<IAnalyticsProvider> _analyticsProvider;

    // Holds no list until one is assigned or emplaced, and dereferencing an empty optional is
    // undefined behaviour, so the list must exist before the first access.
    std::optional<ExpirablePartialUniqueList<std::shared_ptr<IClan>>> _clansCache;
};

class DiClanSystemInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
