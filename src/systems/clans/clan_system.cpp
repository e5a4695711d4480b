/*
 * Runs the clan operations: checks what it can locally, sends a call, then turns the reply into
 * `IClan` objects and reports the outcome to analytics. Success handlers first call
 * `RefreshWarehouses`, which wraps newly merged records and registers them, because the lookups
 * after it read the warehouse. A cache beside the warehouse remembers how fresh a clan is and
 * whether it was fetched in full, which lets `GetClan` answer without a call. `Initialize` has to
 * run before the operations, as it creates that cache.
 */
#include "systems/clans/clan_system.h"

#include "engine/reflect/type.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/bus/message_bus.h"
#include "kernel/settings/game_settings.h"
#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"
#include "model/records/configuration_records.h"
#include "model/user_model.h"
#include "server/clock/server_time_controller.h"
#include "systems/objects/characters.h"

namespace Velkaro::Core {

/// How one operation reports to analytics.
struct ClanReport {
    const char* name;
    const char* failure;
    // Ends in a space, since `SendFailure` appends the error's name straight after it.
    const char* failureMessage;
};

namespace {

using enum EClanOperationError;
using Severity = ErrorEvent::ESeverity;

// The configuration gives the join delays in hours, while the dates they are added to count
// seconds.
constexpr int SecondsPerHour = 3600;

constexpr struct {
    ClanReport create{"CLAN_CREATION", "CLAN_CREATION_FAILED", "Failed to create clan with error "};
    ClanReport find{"CLAN_FIND", "CLAN_FIND_FAILED", "Failed to find clan with error "};
    ClanReport suggestions{"CLAN_FIND_SUGGESTIONS", "CLAN_FIND_SUGGESTIONS_FAILED",
                           "Failed to find clan suggestions with error "};
    ClanReport getInfo{"CLAN_GET_INFO", "CLAN_GET_INFO_FAILED", "Failed to get info of a clan with error "};
    ClanReport join{"CLAN_JOIN", "CLAN_JOIN_FAILED", "Failed to join a clan with error "};
    ClanReport leave{"CLAN_LEAVE", "CLAN_LEAVE_FAILED", "Failed to leave a clan with error "};
    ClanReport kick{"CLAN_KICK_PLAYER", "CLAN_KICK_PLAYER_FAILED", "Failed to kick player from a clan with error "};
    ClanReport update{"CLAN_UPDATE_DETAILS", "CLAN_UPDATE_DETAILS_FAILED", "Failed to update clan details with error "};
} Reports;

/// A refusal that only tells the player what to do first.
bool IsPlayerError(EClanOperationError error) {
    // The range relies on the order of the enumerators. `InvalidName` is 1701 and
    // `ExitDelayNotExpired` 1706, so `NotEnoughResources` (1704) passes and `NotInClan` (1707)
    // does not. `NotEnoughPermissions` (1708) lies outside and is tested by itself. An enumerator
    // inserted between the two ends joins the group.
    return (error >= InvalidName && error <= ExitDelayNotExpired) || error == NotEnoughPermissions;
}

EClanOperationError ErrorOf(const CallBase& call) {
    // Casts without a check, so a code that the enum does not list stays an unnamed value.
    return static_cast<EClanOperationError>(call.errorCode);
}

bool HasNoClan(const std::string& clanId) {
    // Both an empty id and the word "none" mean that the player has no clan.
    return clanId.empty() || clanId == "none";
}

} // namespace

// A dependency has to be listed here as well as declared in the class, or it is not injected.
void ClanSystem::Describe(Type<ClanSystem>& type) {
    type.Inject<&ClanSystem::_userModel>();
    type.Inject<&ClanSystem::_dynamicModel>();
    type.Inject<&ClanSystem::_gameSettings>();
    type.Inject<&ClanSystem::_serverTime>();
    type.Inject<&ClanSystem::_characterWarehouse>();
    type.Inject<&ClanSystem::_staticModel>();
    type.Inject<&ClanSystem::_clanWarehouse>();
    type.Inject<&ClanSystem::_clanFactory>();
    type.Inject<&ClanSystem::_createCallFactory>();
    type.Inject<&ClanSystem::_findCallFactory>();
    type.Inject<&ClanSystem::_findSuggestionsCallFactory>();
    type.Inject<&ClanSystem::_getInfoCallFactory>();
    type.Inject<&ClanSystem::_joinCallFactory>();
    type.Inject<&ClanSystem::_leaveCallFactory>();
    type.Inject<&ClanSystem::_kickCallFactory>();
    type.Inject<&ClanSystem::_updateCallFactory>();
    type.Inject<&ClanSystem::_messageBus>();
    type.Inject<&ClanSystem::_analyticsProvider>();
}

void ClanSystem::Initialize() {
    // Built here and not in a constructor, because the clock and the settings are injected and are
    // not there until after construction.
    _clansCache.emplace(*_serverTime, _gameSettings->CLANS_CACHE_EXPIRATION_TIME);
}

// Tests membership, then resources, then level, and reports the first that fails. A refusal has
// already reached `onServerReply` when this returns false; true means that the call was sent and
// the answer comes through the callback.
bool ClanSystem::Create(const std::string& name, const std::string& description, const ClanVisuals& visuals,
                        OnClanReply onServerReply) {
    // Captures by reference, which holds only while this function runs. The reply handlers below
    // outlive it, so they capture copies and do not use this lambda.
    const auto refuse = [&](EClanOperationError error) {
        SendFailure(Reports.create, error, IsPlayerError(error) ? Severity::Debug : Severity::Error);
        onServerReply(nullptr, error);
        return false;
    };
    if (IsMember())
        return refuse(AlreadyInClan);
    if (!HasCreationResources())
        return refuse(NotEnoughResources);
    if (!HasCreationLevel())
        return refuse(NotEnoughLevel);

    // The client makes the id itself, so the handler knows which clan to look up in the reply.
    // User "42" at timestamp 1000 gets "CLAN_42_1000".
    const std::string clanId = fmt::format("CLAN_{0}_{1}", _userModel->id_user, _serverTime->GetServerTimestamp());
    const auto call = _createCallFactory->Create();
    call->SetClanId(clanId);
    call->SetName(name);
    call->SetDescription(description);
    call->SetVisuals(visuals);
    call->Call({this,
                [=, this](CallBase&) {
                    // Has to come before `FindAndRefresh`: until the merged record is wrapped and
                    // registered, the new clan is not in the warehouse.
                    RefreshWarehouses();
                    const std::shared_ptr<IClan> clan = FindAndRefresh(clanId, true);
                    SendSuccess(Reports.create, {{"name", name}});
                    const auto configuration = _staticModel->GetConfiguration();
                    // Reports the price as spent; nothing is deducted here. Without a
                    // configuration, or with an amount of 0, no resource event goes out.
                    if (configuration && configuration->clan_creation_resource_amount > 0)
                        _analyticsProvider->SendEvent(ResourceEvent(ResourceEvent::EType::Substraction,
                                                                    "Clan Operations", "Creation",
                                                                    float(configuration->clan_creation_resource_amount),
                                                                    configuration->clan_creation_resource));
                    onServerReply(clan, None);
                }},
               {this, [=, this](CallBase& failed) {
                    const EClanOperationError error = ErrorOf(failed);
                    // The server can refuse for the same reasons as the local checks, so its codes
                    // get the same severity: debug for what the player can put right, error for
                    // the rest.
                    SendFailure(Reports.create, error, IsPlayerError(error) ? Severity::Debug : Severity::Error);
                    onServerReply(nullptr, error);
                }});
    return true;
}

// Has no local checks, so it returns true whatever the server answers. A failure arrives as an
// empty list with its error.
bool ClanSystem::Find(const std::string& fuzzyName, OnClansReply onServerReply) {
    const auto call = _findCallFactory->Create();
    call->SetFuzzyName(fuzzyName);
    call->Call({this,
                [=, this](CallBase& done) {
                    RefreshWarehouses();
                    // The reply gives ids in the server's order. The clans found this way are
                    // cached as partial, so a later `GetClan` for one of them asks the server for
                    // the whole.
                    std::vector<std::shared_ptr<IClan>> clans = FoundClans(done.As<CallFindClan>().clanIds);
                    SendSuccess(Reports.find, {{"name", fuzzyName}});
                    onServerReply(std::move(clans), None);
                }},
               {this, [=, this](CallBase& failed) {
                    SendFailure(Reports.find, ErrorOf(failed), Severity::Error);
                    onServerReply({}, ErrorOf(failed));
                }});
    return true;
}

// Works as `Find` does, but sends no parameters and leaves the choice of clans to the server.
bool ClanSystem::FindSuggestions(OnClansReply onServerReply) {
    _findSuggestionsCallFactory->Create()->Call({this,
                                                 [=, this](CallBase& done) {
                                                     RefreshWarehouses();
                                                     std::vector<std::shared_ptr<IClan>> clans =
                                                         FoundClans(done.As<CallFindClanSuggestions>().clanIds);
                                                     SendSuccess(Reports.suggestions);
                                                     onServerReply(std::move(clans), None);
                                                 }},
                                                {this, [=, this](CallBase& failed) {
                                                     SendFailure(Reports.suggestions, ErrorOf(failed), Severity::Error);
                                                     onServerReply({}, ErrorOf(failed));
                                                 }});
    return true;
}

bool ClanSystem::GetClan(const std::string& clanId, OnClanReply onServerReply) {
    // Being in the warehouse is not enough: the cached entry must also be complete and not
    // expired. On a hit the callback runs before this function returns, so callers must be ready
    // for an answer during the call.
    if (const std::shared_ptr<IClan> clan = _clanWarehouse->Find(clanId); clan && IsCachedComplete(clan)) {
        SendSuccess(Reports.getInfo, {{"clanId", clanId}});
        onServerReply(clan, None);
        return true;
    }

    const auto call = _getInfoCallFactory->Create();
    call->SetClanId(clanId);
    call->Call({this,
                [=, this](CallBase&) {
                    RefreshWarehouses();
                    const std::shared_ptr<IClan> clan = FindAndRefresh(clanId, true);
                    // A successful reply may still bring no record for this id. That is reported
                    // as `NoClanFound`, so a null clan does not go out with `None`.
                    if (!clan) {
                        SendFailure(Reports.getInfo, NoClanFound, Severity::Error);
                        onServerReply(nullptr, NoClanFound);
                        return;
                    }
                    SendSuccess(Reports.getInfo, {{"clanId", clanId}});
                    onServerReply(clan, None);
                }},
               {this, [=, this](CallBase& failed) {
                    SendFailure(Reports.getInfo, ErrorOf(failed), Severity::Error);
                    onServerReply(nullptr, ErrorOf(failed));
                }});
    return true;
}

// Checks membership and the waiting time before it sends anything. Both local refusals and server
// failures pass through `fail`, which reports first and then answers with a null clan.
bool ClanSystem::Join(const std::string& clanId, OnClanReply onServerReply) {
    // Captures copies, unlike `refuse` in `Create`, because the reply handlers hold it and run
    // after this function has returned.
    const auto fail = [=, this](EClanOperationError error) {
        SendFailure(Reports.join, error, IsPlayerError(error) ? Severity::Warning : Severity::Error);
        onServerReply(nullptr, error);
    };
    if (IsMember())
        return fail(AlreadyInClan), false;
    if (CalculateRemainigTimeToJoin() > 0)
        return fail(ExitDelayNotExpired), false;

    const auto call = _joinCallFactory->Create();
    call->SetClanId(clanId);
    call->Call({this,
                [=, this](CallBase&) {
                    RefreshWarehouses();
                    const std::shared_ptr<IClan> clan = FindAndRefresh(clanId, true);
                    // Here `fail` returns void and ends the handler, so neither the join event nor
                    // the success report is sent for a clan that did not arrive.
                    if (!clan)
                        return fail(NoClanFound);
                    // Comes after the refresh, so that listeners can find the clan in the
                    // warehouse, and before the caller's callback.
                    _messageBus->Notify(ClanMemberJoinEvent{clanId});
                    SendSuccess(Reports.join, {{"clanId", clanId}});
                    onServerReply(clan, None);
                }},
               {this, [=](CallBase& failed) { fail(ErrorOf(failed)); }});
    return true;
}

// Needs no clan from the reply, so the callback gets just an error code, `None` on success.
// Failures are reported with severity error, whatever their cause.
bool ClanSystem::Leave(const std::string& clanId, OnClanOperationReply onServerReply) {
    const auto fail = [=, this](EClanOperationError error) {
        SendFailure(Reports.leave, error, Severity::Error);
        onServerReply(error);
    };
    // `fail` returns nothing; the comma operator runs it and then gives false as the result.
    if (!IsMember())
        return fail(NotInClan), false;

    const auto call = _leaveCallFactory->Create();
    call->SetClanId(clanId);
    call->Call({this,
                [=, this](CallBase&) {
                    RefreshWarehouses();
                    // Sent once the reply is merged and before the callback, so listeners hear of
                    // the departure before the caller does.
                    _messageBus->Notify(ClanMemberLeaveEvent{clanId});
                    SendSuccess(Reports.leave, {{"clanId", clanId}});
                    onServerReply(None);
                }},
               {this, [=](CallBase& failed) { fail(ErrorOf(failed)); }});
    return true;
}

// The local checks ask whether the player belongs to a clan and leads it. Whether `userId` is one
// of its members is left for the server to answer.
bool ClanSystem::KickPlayer(const std::string& clanId, const std::string& userId, OnClanOperationReply onServerReply) {
    const auto fail = [=, this](EClanOperationError error) {
        SendFailure(Reports.kick, error, error == NotEnoughPermissions ? Severity::Warning : Severity::Error);
        onServerReply(error);
    };
    if (!IsMember())
        return fail(NotInClan), false;
    if (!IsLeader())
        return fail(NotEnoughPermissions), false;

    const auto call = _kickCallFactory->Create();
    call->SetClanId(clanId);
    call->SetMemberId(userId);
    call->Call({this,
                [=, this](CallBase&) {
                    RefreshWarehouses();
                    // The result is not needed. The call marks the clan as just updated and
                    // complete, so the next `GetClan` can use the cache.
                    FindAndRefresh(clanId, true);
                    SendSuccess(Reports.kick, {{"clanId", clanId}, {"userId", userId}});
                    onServerReply(None);
                }},
               {this, [=](CallBase& failed) { fail(ErrorOf(failed)); }});
    return true;
}

// Changes just what is given: an empty description or absent visuals are left out of the call. A
// visuals map that is present but empty is still sent. The caller must lead the clan.
bool ClanSystem::UpdateDetails(const std::string& description, const std::optional<ClanVisuals>& visuals,
                               OnClanReply onServerReply) {
    const auto fail = [=, this](EClanOperationError error) {
        SendFailure(Reports.update, error, Severity::Error);
        onServerReply(nullptr, error);
    };
    if (!IsMember())
        return fail(NotInClan), false;
    if (!IsLeader())
        return fail(NotEnoughPermissions), false;

    const auto call = _updateCallFactory->Create();
    if (!description.empty())
        call->SetDescription(description);
    if (visuals)
        call->SetVisuals(*visuals);
    call->Call({this,
                [=, this](CallBase&) {
                    RefreshWarehouses();
                    // Reads the clan id when the reply arrives, not when the call was sent, so it
                    // follows the user model as it stands then.
                    const std::shared_ptr<IClan> clan = FindAndRefresh(_userModel->clanId, true);
                    SendSuccess(Reports.update);
                    onServerReply(clan, None);
                }},
               {this, [=](CallBase& failed) { fail(ErrorOf(failed)); }});
    return true;
}

bool ClanSystem::IsMember() const {
    // An id in the user model is not enough: the clan's roster must list the player too. While the
    // clan is not in the warehouse the answer is false. The first test spares a lookup for "none".
    return !HasNoClan(_userModel->clanId) && IsMember(_userModel->id_user, _userModel->clanId);
}

bool ClanSystem::IsMember(const std::string& memberId, const std::string& clanId) const {
    const std::shared_ptr<IClan> clan = _clanWarehouse->Find(clanId);
    // An unknown clan has no members, and null entries in the roster are skipped.
    return clan &&
           std::ranges::any_of(clan->Members(), [&](const auto& member) { return member && member->Id() == memberId; });
}

// Goes through `Clan::Leader`, so the leader has to be in the roster as well as named by
// `leaderId`.
bool ClanSystem::IsLeader() const {
    if (!IsMember())
        return false;
    const std::shared_ptr<IClan> clan = _clanWarehouse->Find(_userModel->clanId);
    const std::shared_ptr<IClanMember> leader = clan ? clan->Leader() : nullptr;
    return leader && leader->Id() == _userModel->id_user;
}

bool ClanSystem::IsLeader(const std::string& memberId, const std::string& clanId) const {
    // The order matters: a true `IsMember` proves that the warehouse holds the clan, which lets
    // the second lookup be dereferenced without a test.
    return IsMember(memberId, clanId) && _clanWarehouse->Find(clanId)->LeaderId() == memberId;
}

// Seconds until the player may join again, the longer of two waits; 0 when there is none or no
// configuration. Left at 1,000,000 with a 2-hour delay, at 1,003,000: 1,000,000 + 7,200 -
// 1,003,000 = 4,200. An expel date of 0 with 24 hours gives 86,400 - 1,003,000, which is negative,
// so the result is 4,200.
int ClanSystem::CalculateRemainigTimeToJoin() const {
    const auto configuration = _staticModel->GetConfiguration();
    if (!configuration)
        return 0;
    const long long now = _serverTime->GetServerTimestamp();
    // The cast comes before the multiplication, so that hours times 3600 is worked out in the
    // wider type and cannot overflow an int.
    const long long leaveLeft =
        _userModel->clanLeaveDate + (long long)configuration->clan_join_min_hours * SecondsPerHour - now;
    const long long expelLeft =
        _userModel->clanExpelDate + (long long)configuration->clan_expel_min_hours * SecondsPerHour - now;
    // A delay that has passed is negative and becomes 0. The upper bound keeps the conversion to
    // int within range.
    return int(std::clamp(std::max(leaveLeft, expelLeft), 0LL, (long long)std::numeric_limits<int>::max()));
}

// Gives a warehouse entry to clans that the merged model holds and the warehouse lacks. Clans
// already registered keep their object, so pointers handed out earlier remain the ones in the
// warehouse.
void ClanSystem::RefreshWarehouses() {
    // A game's dynamic model need not carry clans. If it does not implement the interface, there
    // is nothing to register and the warehouse stays as it is.
    auto* container = dynamic_cast<IClansContainer*>(&*_dynamicModel);
    if (!container)
        return;
    for (const std::string& clanId : container->Clans()) {
        if (_clanWarehouse->Find(clanId))
            continue;
        if (std::shared_ptr<ClanDynamicModel> record = container->GetClan(clanId)) {
            const std::shared_ptr<IClan> clan = _clanFactory->Create();
            // The record is attached before registration, so that nobody finds the clan while it
            // still has the empty record from its construction.
            clan->AssociateWith(std::move(record));
            _clanWarehouse->Register(clanId, clan);
        }
    }
    // Waits until the loop is over, when the new clans of this pass are all registered.
    _clanWarehouse->ResolvePending();
}

// Creation counts as free when there is no configuration or it names no resource. Otherwise
// holding exactly the price is enough: 500 of 500 passes.
bool ClanSystem::HasCreationResources() const {
    const auto configuration = _staticModel->GetConfiguration();
    if (!configuration || configuration->clan_creation_resource.empty())
        return true;
    return _userModel->ResourceAmount(configuration->clan_creation_resource) >=
           configuration->clan_creation_resource_amount;
}

bool ClanSystem::HasCreationLevel() const {
    const auto configuration = _staticModel->GetConfiguration();
    // The level belongs to the player's main character, which is stored under this prefix and the
    // user id. If that character is not in the warehouse the check fails, even when the required
    // level is 0.
    const std::shared_ptr<Character> character = _characterWarehouse->Find("MAIN_PLAYER-" + _userModel->id_user);
    return character && character->Level() >= (configuration ? configuration->clan_creation_min_level : 0);
}

// Looks a clan up and renews its cache entry in one step. `complete` says whether the reply was
// for this clan in full or a search result. An id that the warehouse does not hold gives null and
// leaves the cache alone.
std::shared_ptr<IClan> ClanSystem::FindAndRefresh(const std::string& clanId, bool complete) {
    const std::shared_ptr<IClan> clan = _clanWarehouse->Find(clanId);
    if (!clan)
        return nullptr;
    // A clan is added once; on later replies its existing entry is just marked again.
    if (!_clansCache->Contains(clan))
        _clansCache->Add(clan);
    _clansCache->SetAsUpdated(clan);
    // The latest reply decides. A search that returns a clan cached as complete marks it partial,
    // and the next `GetClan` goes to the server.
    complete ? _clansCache->SetAsComplete(clan) : _clansCache->SetAsPartial(clan);
    return clan;
}

bool ClanSystem::IsCachedComplete(const std::shared_ptr<IClan>& clan) const {
    // `Contains` comes first, so the other two are asked only about a clan that the cache holds.
    return _clansCache->Contains(clan) && !_clansCache->IsExpired(clan) && _clansCache->IsComplete(clan);
}

// Keeps the order of the ids and drops those without a clan, so the result can be shorter: for A,
// B and C with B unknown it returns A and C.
std::vector<std::shared_ptr<IClan>> ClanSystem::FoundClans(const std::vector<std::string>& clanIds) {
    std::vector<std::shared_ptr<IClan>> clans;
    for (const std::string& clanId : clanIds)
        if (std::shared_ptr<IClan> clan = FindAndRefresh(clanId, false))
            clans.push_back(std::move(clan));
    return clans;
}

void ClanSystem::SendSuccess(const ClanReport& report, DesignEvent::Parameters parameters) const {
    _analyticsProvider->SendEvent(DesignEvent(report.name, std::move(parameters), {"Clan", "Operations"}));
}

// The message is the report's text followed by the error's name. Callers choose the severity,
// since the same error may weigh differently in different operations: `AlreadyInClan` is debug in
// `Create` and a warning in `Join`.
void ClanSystem::SendFailure(const ClanReport& report, EClanOperationError error, Severity severity) const {
    _analyticsProvider->SendEvent(ErrorEvent(report.failure, severity, report.failureMessage + EnumName(error)));
}

// Binds the interfaces to their implementations, so that the system creates clans through
// `ClanFactory` without naming `Clan`. A new call type needs a factory here and its own injected
// field in `ClanSystem::Describe`.
void DiClanSystemInstaller::InstallBindings(Container& container) {
    container.BindFactory<IClan>(std::type_identity<Clan>{});
    container.BindFactory<IClanMember>(std::type_identity<ClanMember>{});
    container.Bind<ClanWarehouse>().As<IWarehouse<IClan>>();
    container.Bind<ClanSystem>().As<IClanSystem>();
    container.BindFactory<CallCreateClan>();
    container.BindFactory<CallFindClan>();
    container.BindFactory<CallFindClanSuggestions>();
    container.BindFactory<CallGetClanInfo>();
    container.BindFactory<CallJoinClan>();
    container.BindFactory<CallLeaveClan>();
    container.BindFactory<CallKickPlayerFromClan>();
    container.BindFactory<CallUpdateClanDetails>();
}

} // namespace Velkaro::Core
