#pragma once

#include "engine/core/observable.h"
#include "model/record_map.h"

#include <memory>
#include <string>

namespace Velkaro::Core {

/// Another player, as the friend lists show them.
struct Friend {
    static void Describe(Type<Friend>& type);

    std::string Nick;
    std::string Avatar;
    int Level = 0;
    /// Unix seconds.
    int LastConnection = 0;
    bool todayGifted = false;
};

/// The player's friends, by nick.
struct FriendModel {
    static void Describe(Type<FriendModel>& type);

    RecordMap<Friend> friends;
    int last_refresh = 0;
    Observable<int> friendsCount;

    std::shared_ptr<Friend> GetFriendByNick(const std::string& nick) const { return ValueOr(friends, nick); }
};

/// The players that the server suggests as friends.
struct SuggestedFriendsModel : FriendModel {};

} // namespace Velkaro::Core
