/*
 * Checks that friend operations each send one command and pass its outcome to the success or the
 * error callback, using replies queued in advance.
 */
#include "rules/error_codes.h"
#include "systems/friends/friends_system.h"
#include "tests/server/support/client_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

class Friends : public testing::Test {
protected:
    Testing::ScriptedEngine engine{
        {.bind = [](Container& container) { DIFriendSystemInstaller().InstallBindings(container); }}};
    FriendsSystem& friends = engine.Resolve<FriendsSystem>();
};

// All six operations are issued before the engine runs, so the expected lists also fix that
// commands go out, and outcomes come back, in the order of the calls.
TEST_F(Friends, EachOperationIsOneCallWhoseOutcomeReachesTheCallbacks) {
    std::vector<std::string> outcomes;
    const auto ok = [&] { outcomes.push_back("ok"); };
    const auto refused = [&](int code) { outcomes.push_back(std::to_string(code)); };
    // Replies are used up in the order they are queued: five successes for the first five
    // operations, then the error for SendGift.
    for (int i = 0; i < 5; ++i)
        engine.ReplyOk();
    engine.ReplyError(ErrorCodes::FriendsNotFriends);

    friends.InviteFriend("Ann#1", ok, refused);
    friends.AcceptFriend("Bob#2", "m1", ok, refused);
    friends.CancelFriend("Cid#3", "m2", ok, refused);
    friends.DeleteFriends({"Ann#1", "Bob#2"}, ok, refused);
    friends.RefreshFriends(ok, refused);
    friends.SendGift("Dee#4", ok, refused);
    // Every operation adds one outcome, whether it succeeds or fails, so six entries mean that all
    // have been answered.
    engine.RunUntil([&] { return outcomes.size() == 6; });

    EXPECT_THAT(engine.Commands(), testing::ElementsAre("Friends/Invite", "Friends/Accept", "Friends/Cancel",
                                                        "Friends/Delete", "Friends/Refresh", "Friends/SendGift"));
    EXPECT_THAT(outcomes,
                testing::ElementsAre("ok", "ok", "ok", "ok", "ok", std::to_string(ErrorCodes::FriendsNotFriends)));
    EXPECT_EQ(engine.LastParameters()["nick"].AsText(), "Dee#4");
}

// Both callbacks may be omitted. The wait is for the command and not for an outcome, since there
// is nothing here to hear one.
TEST_F(Friends, AnOperationWithoutCallbacksStillSendsItsCall) {
    engine.ReplyOk();
    friends.SendGift("Eve#5");
    engine.RunUntil([&] { return !engine.Commands().empty(); });
    EXPECT_THAT(engine.Commands(), testing::ElementsAre("Friends/SendGift"));
}

} // namespace
} // namespace Velkaro::Core
