/*
 * Registers the friend records under their data names.
 */
#include "model/records/friend_records.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void Friend::Describe(Type<Friend>& type) {
    type.Field<&Friend::Nick>("Nick");
    type.Field<&Friend::Avatar>("Avatar");
    type.Field<&Friend::Level>("Level");
    type.Field<&Friend::LastConnection>("LastConnection");
    type.Field<&Friend::todayGifted>("todayGifted");
}

void FriendModel::Describe(Type<FriendModel>& type) {
    type.Field<&FriendModel::friends>("friends");
    type.Field<&FriendModel::last_refresh>("last_refresh");
    type.Field<&FriendModel::friendsCount>("friendsCount");
    // A second name for the member above: the count may arrive under either one, and as input only
    // this name is not written back.
    type.Field<&FriendModel::friendsCount>("count").InputOnly();
}

} // namespace Velkaro::Core
