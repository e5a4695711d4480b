/*
 * Turns each friend operation into one server call: create the call, fill in its nick, message id
 * or list of nicks, and hand it to Send. Send is the one place where replies are wired to the
 * caller's callbacks, with nothing passed on success and an error code on failure. No friend data
 * is read or changed here, so a caller learns of the outcome only through those callbacks.
 */
#include "systems/friends/friends_system.h"

#include "engine/reflect/type.h"
#include "kernel/bus/message_bus.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/social_calls.h"
#include "server/clock/server_time_controller.h"

namespace Velkaro::Core {

// Names the members that are to be injected. A new Injected member needs its own line here.
void FriendsSystem::Describe(Type<FriendsSystem>& type) {
    type.Inject<&FriendsSystem::messageBus>();
    type.Inject<&FriendsSystem::serverTime>();
    type.Inject<&FriendsSystem::_callFactory>();
}

void FriendsSystem::InviteFriend(const std::string& fullNick, OnSuccess onSuccess, OnFailure onFailure) {
    const auto call = _callFactory->Create<CallInvite>();
    call->SetNick(fullNick);
    Send(*call, std::move(onSuccess), std::move(onFailure));
}

void FriendsSystem::AcceptFriend(const std::string& fullNick, const std::string& messageId, OnSuccess onSuccess,
                                 OnFailure onFailure) {
    const auto call = _callFactory->Create<CallAccept>();
    call->SetNick(fullNick);
    call->SetMessageId(messageId);
    Send(*call, std::move(onSuccess), std::move(onFailure));
}

void FriendsSystem::CancelFriend(const std::string& fullNick, const std::string& messageId, OnSuccess onSuccess,
                                 OnFailure onFailure) {
    // Takes the same two values as AcceptFriend, the nick and the message id, and differs only in
    // the call type.
    const auto call = _callFactory->Create<CallCancel>();
    call->SetNick(fullNick);
    call->SetMessageId(messageId);
    Send(*call, std::move(onSuccess), std::move(onFailure));
}

void FriendsSystem::DeleteFriends(const std::vector<std::string>& friendsFullNicks, OnSuccess onSuccess,
                                  OnFailure onFailure) {
    // All the nicks travel in one call, so there is one outcome for the whole list and no report
    // per friend. An empty list is sent like any other.
    const auto call = _callFactory->Create<Friends::CallRemove>();
    call->SetNicks(friendsFullNicks);
    Send(*call, std::move(onSuccess), std::move(onFailure));
}

void FriendsSystem::RefreshFriends(OnSuccess onSuccess, OnFailure onFailure) {
    // The pointer that Create returns is a temporary that lives until the end of this statement,
    // so the reference is valid while Send runs.
    Send(*_callFactory->Create<Friends::CallRefresh>(), std::move(onSuccess), std::move(onFailure));
}

void FriendsSystem::SendGift(const std::string& fullNick, OnSuccess onSuccess, OnFailure onFailure) {
    const auto call = _callFactory->Create<CallSendGift>();
    call->SetNick(fullNick);
    Send(*call, std::move(onSuccess), std::move(onFailure));
}

// Both callbacks default to empty, and invoking an empty std::function throws
// std::bad_function_call, hence the tests inside the lambdas. They capture by value because the
// parameters are gone once Send returns, while the reply may come later.
void FriendsSystem::Send(CallBase& call, OnSuccess onSuccess, OnFailure onFailure) {
    call.Call({this,
               [onSuccess](CallBase&) {
                   if (onSuccess)
                       onSuccess();
               }},
              {this, [onFailure](CallBase& failed) {
                   if (onFailure)
                       onFailure(failed.errorCode);
               }});
}

void DIFriendSystemInstaller::InstallBindings(Container& container) {
    container.Bind<FriendsSystem>().Eager();
    container.Bind<CallInvite>().Transient();
    container.Bind<CallAccept>().Transient();
    container.Bind<Friends::CallRemove>().Transient();
    container.Bind<Friends::CallRefresh>().Transient();
    // Lists the six call types that the methods above create through the call factory. An
    // operation with a new call type needs that type added here.
    BindCalls<CallInvite, CallAccept, Friends::CallRemove, CallCancel, Friends::CallRefresh, CallSendGift>(container);
}

} // namespace Velkaro::Core
