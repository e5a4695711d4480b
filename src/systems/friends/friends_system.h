#pragma once

#include "engine/scene/installer.h"

#include <functional>

namespace Velkaro::Core {

class CallBase;
class CallFactory;
class IMessageBus;
class ServerTimeController;

/// The client's side of the server's friend list. It keeps nothing: each operation is one call, whose reply brings the
/// lists, and a refusal only reaches `onFailure`.
class FriendsSystem : public Object {
public:
    using OnSuccess = std::function<void()>;
    /// Gets the call's code of `ErrorCodes`.
    using OnFailure = std::function<void(int)>;

    static void Describe(Type<FriendsSystem>& type);

    void InviteFriend(const std::string& fullNick, OnSuccess onSuccess = {}, OnFailure onFailure = {});
    /// `messageId` is the inbox message that brought the invitation.
    void AcceptFriend(const std::string& fullNick, const std::string& messageId, OnSuccess onSuccess = {},
                      OnFailure onFailure = {});
    void CancelFriend(const std::string& fullNick, const std::string& messageId, OnSuccess onSuccess = {},
                      OnFailure onFailure = {});
    void DeleteFriends(const std::vector<std::string>& friendsFullNicks, OnSuccess onSuccess = {},
                       OnFailure onFailure = {});
    void RefreshFriends(OnSuccess onSuccess = {}, OnFailure onFailure = {});
    void SendGift(const std::string& fullNick, OnSuccess onSuccess = {}, OnFailure onFailure = {});

private:
    void Send(CallBase& call, OnSuccess onSuccess, OnFailure onFailure);

    Injected<IMessageBus> messageBus;
    Injected<ServerTimeController> serverTime;
    Injected<CallFactory> _callFactory;
};

/// Binds the friends system and the calls that it makes.
class DIFriendSystemInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
