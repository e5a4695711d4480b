/*
 * Holds the clan data and the interfaces through which the rest of the program sees it. The
 * server's reply is read into `ClanDynamicModel` records, which a game's dynamic model exposes
 * through `IClansContainer`. A `Clan` wraps one such record by shared pointer and copies nothing,
 * so whoever shares the record sees the same values. The error codes and the membership events
 * used by the clan system are here as well.
 */
#pragma once

#include "engine/container/container.h"
#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/reflect/codec.h"
#include "kernel/mvc/model.h"
#include "model/data_warehouse.h"

#include <optional>

namespace Velkaro::Core {

// `Id` and `SetId` come from `IModel`; this adds what a roster shows of a player.
class IClanMember : public IModel {
public:
    virtual const std::string& Nick() const = 0;
    virtual void SetNick(std::string nick) = 0;
    /// The member's rating.
    virtual int Elo() const = 0;
    virtual void SetElo(int elo) = 0;
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
};

class ClanMember : public IClanMember {
public:
    static void Describe(Type<ClanMember>& type);

    std::string Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    const std::string& Nick() const override { return _nick; }
    void SetNick(std::string nick) override { _nick = std::move(nick); }
    int Elo() const override { return _elo; }
    void SetElo(int elo) override { _elo = elo; }
    int Level() const override { return _level; }
    void SetLevel(int level) override { _level = level; }

private:
    std::string _id;
    std::string _nick;
    int _elo = 0;
    int _level = 0;
};

using ClanMemberFactory = Factory<IClanMember>;

/// The server sends members without "$type": each one is read into a new `ClanMember`.
struct ClanMemberJsonCreationConverter {
    static void Read(std::shared_ptr<IClanMember>& value, const Json& source, Reader& reader);
    static Json Write(const std::shared_ptr<IClanMember>& value);
};

} // namespace Velkaro::Core

namespace Velkaro::Engine {
// Must stand before `ClanDynamicModel`, whose map holds such pointers: a specialization has to be
// declared before anything instantiates the template for that type.
template <>
struct Codec<std::shared_ptr<Core::IClanMember>> : Core::ClanMemberJsonCreationConverter {};
} // namespace Velkaro::Engine

namespace Velkaro::Core {

/// A clan as the server sends it.
struct ClanDynamicModel {
    static void Describe(Type<ClanDynamicModel>& type);

    std::string id;
    std::string name;
    std::string description;
    // Refers to a member by id. Nothing here makes sure that `members` holds that id, which is why
    // `Clan::Leader` can return null.
    std::string leaderId;
    /// By member id.
    OrderedMap<std::string, std::shared_ptr<IClanMember>> members;
    /// Visual element id to its value.
    OrderedMap<std::string, std::string> visuals;
    int score = 0;
    int maxMembers = 0;
    std::string countryCode;
    // A number of its own, read from the reply and not counted from `members`, so the two can
    // differ.
    int membersCount = 0;
};

class IClan : public IModel {
public:
    // The shared record itself, not a copy: a change made through it shows in the clan.
    virtual const std::shared_ptr<ClanDynamicModel>& Data() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    /// Null when no member is the leader.
    virtual std::shared_ptr<IClanMember> Leader() const = 0;
    virtual const std::string& LeaderId() const = 0;
    virtual int Score() const = 0;
    virtual int MaxMembers() const = 0;
    virtual const std::string& CountryCode() const = 0;
    virtual int MembersCount() const = 0;
    virtual std::vector<std::shared_ptr<IClanMember>> Members() const = 0;
    virtual std::vector<std::string> VisualElements() const = 0;
    virtual std::optional<std::string> GetVisualValue(const std::string& elementId) const = 0;
    // Replaces the whole record behind the clan. It must not be null, because the accessors of
    // `Clan` dereference it without a test.
    virtual void AssociateWith(std::shared_ptr<ClanDynamicModel> data) = 0;
};

// A view over a `ClanDynamicModel`. The setters write to the shared record, so a change is seen by
// other holders of it, such as the dynamic model from which `ClanSystem` took it.
class Clan : public IClan {
public:
    std::string Id() const override { return _data->id; }
    void SetId(std::string id) override { _data->id = std::move(id); }

    const std::shared_ptr<ClanDynamicModel>& Data() const override { return _data; }
    const std::string& Name() const override { return _data->name; }
    // Like the other setters that are not overrides, reachable through `Clan` but not through
    // `IClan`.
    void SetName(std::string name) { _data->name = std::move(name); }
    const std::string& Description() const override { return _data->description; }
    void SetDescription(std::string description) { _data->description = std::move(description); }
    std::shared_ptr<IClanMember> Leader() const override;
    const std::string& LeaderId() const override { return _data->leaderId; }
    int Score() const override { return _data->score; }
    void SetScore(int score) { _data->score = score; }
    int MaxMembers() const override { return _data->maxMembers; }
    void SetMaxMembers(int maxMembers) { _data->maxMembers = maxMembers; }
    const std::string& CountryCode() const override { return _data->countryCode; }
    void SetCountryCode(std::string code) { _data->countryCode = std::move(code); }
    int MembersCount() const override { return _data->membersCount; }
    void SetMembersCount(int count) { _data->membersCount = count; }
    std::vector<std::shared_ptr<IClanMember>> Members() const override;
    std::vector<std::string> VisualElements() const override { return IdsOf(_data->visuals); }
    std::optional<std::string> GetVisualValue(const std::string& elementId) const override;
    void AssociateWith(std::shared_ptr<ClanDynamicModel> data) override { _data = std::move(data); }

private:
    // Starts as an empty record, so that the accessors work on a clan that the factory has made
    // but `AssociateWith` has not yet reached.
    std::shared_ptr<ClanDynamicModel> _data = std::make_shared<ClanDynamicModel>();
};

using ClanFactory = Factory<IClan>;

/// What a game's dynamic model implements when its replies carry clans.
class IClansContainer {
public:
    virtual ~IClansContainer() = default;

    /// By clan id, as merged from the replies.
    virtual OrderedMap<std::string, std::shared_ptr<ClanDynamicModel>>& clans() = 0;
    // Returns a copy of the ids, so a loop over them does not depend on the map staying unchanged.
    std::vector<std::string> Clans() { return IdsOf(clans()); }
    /// Null for an id that it does not hold.
    std::shared_ptr<ClanDynamicModel> GetClan(const std::string& id) { return ValueOr(clans(), id); }
};

// Adds nothing to its base; it gives the installer a type to bind as `IWarehouse<IClan>`.
class ClanWarehouse : public DataWarehouse<IClan> {};

/// The outcome of a clan operation; the server answers with the same codes.
VELKARO_ENUM(EClanOperationError, ServerUnknownError = -1, ServerException = 3, None = 1700, InvalidName,
             NameAlreadyInUse, NotEnoughLevel, NotEnoughResources, AlreadyInClan, ExitDelayNotExpired, NotInClan,
             NotEnoughPermissions, NoClanFound, MemberLimitReached);

/// "NOT_IN_CLAN" and the like, or "UNKNOWN_ERROR".
std::string FromErrorToString(EClanOperationError error);

// Sent by `ClanSystem::Join` once the joined clan is in the warehouse. Creating a clan does not
// send it.
struct ClanMemberJoinEvent {
    std::string ClanId;
};

// Sent by `ClanSystem::Leave` after the server has agreed. Kicking a member does not send it.
struct ClanMemberLeaveEvent {
    std::string ClanId;
};

} // namespace Velkaro::Core
