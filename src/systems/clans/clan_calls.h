/*
 * Builds the requests of the clan operations. A concrete call fixes its command and merge flags in
 * its constructor, takes its parameters through setters before it is sent, and brings its clans
 * back through the merged dynamic model. Creating, joining and leaving merge the player too, since
 * they change the player's own membership. The two searches and the info request report that they
 * leave the server's state unchanged.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "server/calls/call_base.h"

namespace Velkaro::Core {

using ClanVisuals = OrderedMap<std::string, std::string>;

/// A clan operation. Its reply brings the clans that it concerns in the dynamic model.
class CallClanBase : public CallSessionBinded {
public:
    void SetClanId(std::string id) { AddParameter("clanId", std::move(id)); }

protected:
    // A value passed for `merges` replaces the default, so a call that also wants the player must
    // name `DynamicData` again.
    explicit CallClanBase(std::string command, unsigned merges = DynamicData)
        : CallSessionBinded(std::move(command), merges) {}

    // Protected, so that a call accepts visuals only if it republishes this with a using
    // declaration, as creation and update do.
    void SetVisuals(const ClanVisuals& visuals);
};

struct CallCreateClan : CallClanBase {
    CallCreateClan() : CallClanBase("Clan/CreateClan", Player | DynamicData) {}
    void SetName(std::string name) { AddParameter("name", std::move(name)); }
    void SetDescription(std::string description) { AddParameter("description", std::move(description)); }
    using CallClanBase::SetVisuals;
};

struct CallJoinClan : CallClanBase {
    CallJoinClan() : CallClanBase("Clan/JoinClan", Player | DynamicData) {}
};

struct CallLeaveClan : CallClanBase {
    CallLeaveClan() : CallClanBase("Clan/LeaveClan", Player | DynamicData) {}
};

/// The clans found, in the server's order.
class CallFindClansBase : public CallClanBase {
public:
    static void Describe(Type<CallFindClansBase>& type);
    bool ChangesServerState() const override { return false; }

    // Ids alone: the records arrive in the dynamic model, and `ClanSystem::FoundClans` pairs the
    // two, keeping this order.
    std::vector<std::string> clanIds;

protected:
    using CallClanBase::CallClanBase;
};

struct CallFindClan : CallFindClansBase {
    CallFindClan() : CallFindClansBase("Clan/FindClan") {}
    void SetFuzzyName(std::string name) { AddParameter("fuzzyName", std::move(name)); }
};

struct CallFindClanSuggestions : CallFindClansBase {
    CallFindClanSuggestions() : CallFindClansBase("Clan/FindSuggestions") {}
};

struct CallGetClanInfo : CallClanBase {
    CallGetClanInfo() : CallClanBase("Clan/GetClanInfo") {}
    bool ChangesServerState() const override { return false; }
};

struct CallKickPlayerFromClan : CallClanBase {
    CallKickPlayerFromClan() : CallClanBase("Clan/KickPlayer") {}
    void SetMemberId(std::string userId) { AddParameter("memberId", std::move(userId)); }
};

struct CallUpdateClanDetails : CallClanBase {
    // Carries the description as well as the visuals, despite the command's name. A setter that is
    // not called leaves its parameter out.
    CallUpdateClanDetails() : CallClanBase("Clan/UpdateClanVisuals") {}
    void SetDescription(std::string description) { AddParameter("description", std::move(description)); }
    using CallClanBase::SetVisuals;
};

} // namespace Velkaro::Core
