/*
 * Holds the calls for friends and for the chat. Those about a single friend share a base that
 * takes the nick, while removal takes a list and stands apart. The friend calls pass data flags to
 * their base; the chat calls leave them out.
 */
#pragma once

#include "server/calls/call_base.h"

namespace Velkaro::Core {

/// A call about one friend, who is named by the full nick.
class FriendCall : public CallWithSession {
public:
    void SetNick(std::string nick) { AddParameterOnce("nick", std::move(nick)); }

protected:
    explicit FriendCall(std::string command) : CallWithSession(std::move(command), Player | DynamicData) {}
};

struct CallInvite : FriendCall {
    CallInvite() : FriendCall("Friends/Invite") {}
};

// Takes the id of a message besides the nick, as `CallCancel` does; an invitation or a gift needs
// the nick alone.
struct CallAccept : FriendCall {
    CallAccept() : FriendCall("Friends/Accept") {}
    void SetMessageId(std::string id) { AddParameter("message_id", std::move(id)); }
};

struct CallCancel : FriendCall {
    CallCancel() : FriendCall("Friends/Cancel") {}
    void SetMessageId(std::string id) { AddParameter("message_id", std::move(id)); }
};

struct CallSendGift : FriendCall {
    CallSendGift() : FriendCall("Friends/SendGift") {}
};

// The inventory has a `CallRemove` too.
namespace Friends {

struct CallRefresh : CallWithSession {
    CallRefresh() : CallWithSession("Friends/Refresh", Player | DynamicData) {}
};

// Not a `FriendCall`, because it takes several nicks at once, under `nicks` instead of `nick`. The
// command says `Delete`, whatever the name of the class.
struct CallRemove : CallWithSession {
    CallRemove() : CallWithSession("Friends/Delete", Player | DynamicData) {}
    void SetNicks(const std::vector<std::string>& nicks);
};

} // namespace Friends

struct CallAddMessage : CallWithSession {
    CallAddMessage() : CallWithSession("/ChatService/AddMessage") {}
    void SetChannel(std::string channel) { AddParameter("channel", std::move(channel)); }
    void SetMessage(std::string message) { AddParameter("message", std::move(message)); }
};

struct CallGetHistory : CallWithSession {
    static void Describe(Type<CallGetHistory>& type);
    CallGetHistory() : CallWithSession("/ChatService/GetHistory") {}
    // Reading the history leaves the server as it was. `CallAddMessage` does not override this, so
    // it keeps the base's answer.
    bool ChangesServerState() const override { return false; }
    void SetChannel(std::string channel) { AddParameter("channel", std::move(channel)); }

    std::vector<std::string> chat_history;
};

} // namespace Velkaro::Core
