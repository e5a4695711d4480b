/*
 * Drives a small door with three states through its transitions and checks what the actions wrote,
 * what was thrown and where the door ended. Actions capture locals by reference, so the order of
 * exit, entry and queued triggers shows up in plain variables.
 */
#include "engine/core/error.h"
#include "engine/state/state_machine.h"

#include <gtest/gtest.h>

namespace Velkaro::Testing {
namespace {

enum class Door { Shut, Open, Gone };
enum class Act { Push, Knock, Smash };
using Machine = StateMachine<Door, Act>;

TEST(StateMachine, ATriggerFromAnActionWaitsItsTurn) {
    Machine door(Door::Shut);
    std::string trace;
    door.Configure(Door::Shut).Permit(Act::Push, Door::Open).OnExit({Unowned, [&] { trace += "unshut "; }});
    // The Smash fired here is queued until this entry action has returned, so "open " is written
    // before "gone". Run at once, it would give "unshut goneopen ".
    door.Configure(Door::Open).Permit(Act::Smash, Door::Gone).OnEntry({Unowned, [&] {
                                                                           door.Fire(Act::Smash);
                                                                           trace += "open ";
                                                                       }});
    door.Configure(Door::Gone).OnEntry({Unowned, [&] { trace += "gone"; }});

    door.Fire(Act::Push);
    EXPECT_EQ(trace, "unshut open gone");
}

TEST(StateMachine, IgnoresGuardsAndRefuses) {
    Machine door(Door::Shut);
    bool unlocked = false;
    door.Configure(Door::Shut).Ignore(Act::Knock).PermitIf(Act::Push, Door::Open, {Unowned, [&] { return unlocked; }});
    door.Fire(Act::Knock);
    // The guard is still false and no refusal handler is set, so the refusal is thrown. Once
    // `OnRefused` has a handler, a refusal is only reported to it.
    EXPECT_THROW(door.Fire(Act::Push), Error);

    int refusals = 0;
    door.OnRefused({Unowned, [&](Door, Act) { ++refusals; }});
    door.Fire(Act::Smash);
    unlocked = true;
    door.Fire(Act::Push);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(door.State(), Door::Open);
}

TEST(StateMachine, AnActionMayDestroyTheMachine) {
    auto door = std::make_unique<Machine>(Door::Shut);
    // The exit action frees the machine while its own `Fire` is still running, so `Fire` must not
    // touch the machine or enter Gone afterwards.
    door->Configure(Door::Shut).Permit(Act::Smash, Door::Gone).OnExit({Unowned, [&] { door.reset(); }});
    door->Configure(Door::Gone).OnEntry({Unowned, [] { ADD_FAILURE(); }});
    door->Fire(Act::Smash);
}

} // namespace
} // namespace Velkaro::Testing
