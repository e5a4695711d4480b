/*
 * Holds the calls that change the player's account, and one that fetches the game data.
 * `CallUserController` creates and fills the account calls, while the login creates
 * `CallGameDataRefresh` when it cannot use the bundle. Each class fixes its command and flags in
 * the constructor, so a caller only sets parameters.
 */
#pragma once

#include "server/calls/call_base.h"

namespace Velkaro::Core {

class CallUpdateNick : public CallWithSession {
public:
    CallUpdateNick() : CallWithSession("User/UpdateNick", Player) {}
    void SetNick(std::string nick) { AddParameterOnce("nick", std::move(nick)); }
};

class CallChangeAvatar : public CallWithSession {
public:
    CallChangeAvatar() : CallWithSession("User/ChangeAvatar", Player) {}
    void SetAvatar(std::string avatar) { AddParameterOnce("avatar", std::move(avatar)); }
};

/// Buys an amount of a resource with premium currency.
class CallUserConvertResource : public CallSessionBinded {
public:
    CallUserConvertResource() : CallSessionBinded("User/ConvertResource", Player) {}
    void SetResource(std::string resource) { AddParameterOnce("resource", std::move(resource)); }
    // Counts the resource to be bought, not the currency to be spent.
    void SetAmount(int amount) { AddParameterOnce("amount", amount); }
};

class CallUserFillWarehouse : public CallSessionBinded {
public:
    CallUserFillWarehouse() : CallSessionBinded("User/FillWarehouse", Player) {}
    void SetResource(std::string resource) { AddParameterOnce("resource", std::move(resource)); }
    void SetPercentage(float percentage) { AddParameterOnce("percentage", percentage); }
};

class CallResolveAttribution : public CallWithSession {
public:
    CallResolveAttribution() : CallWithSession("User/ResolveAttribution", Player | DynamicData) {}
    void SetAppsflyerId(std::string id) { AddParameterOnce("appsflyer_id", std::move(id)); }
    void SetResolveTestAB(int resolve) { AddParameterOnce("resolve_test_ab", resolve); }
};

/// Brings the game data in a reply, for when the static host cannot.
class CallGameDataRefresh : public CallWithSession {
public:
    // Passes `GameData` alone, without the player's flags: the login has its player by then and
    // lacks just the game data.
    CallGameDataRefresh() : CallWithSession("GameData/Refresh", GameData) {}
    void SetIdUser(std::string id) { AddParameter("id_user", std::move(id)); }
    // Only fetches, so it must not count as a change, unlike the account calls above, which keep
    // the base's answer.
    bool ChangesServerState() const override { return false; }
};

} // namespace Velkaro::Core
