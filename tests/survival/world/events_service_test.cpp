/*
 * Checks the event bus where listeners change, fail or disappear: subscribing and unsubscribing
 * during a publish, an exception in a listener, and an owner destroyed without unsubscribing.
 * Small owners write their name to a shared list, which shows who was called and in what order.
 */
#include "engine/core/error.h"
#include "survival/world/events/events_service.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using Testing::TestEngine;

struct Ear : Object {
    void Hear(const std::any&) { heard.push_back(name); }

    std::string name;
    // Held by reference, so the list has to outlive the ear.
    std::vector<std::string>& heard;

    Ear(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}
};

TEST(EventsService, CallsEachListenerOnceOverASnapshotAndOnlyByTheExactName) {
    TestEngine engine;
    EventsService events;
    std::vector<std::string> heard;
    Ear a("a", heard);
    Ear late("late", heard);
    const EventsService::Listener hearA{&a, &Ear::Hear};
    events.Subscribe("LEVEL_LOADED", hearA);
    events.Subscribe("LEVEL_LOADED", hearA);
    // Has the same owner as hearA but is a different function, so it stays when it removes hearA.
    // The first publish works on the list as it stood, giving "a", "b". The second finds "b" and
    // "late"; subscribing late again there changes nothing.
    events.Subscribe("LEVEL_LOADED", {&a, [&](const std::any&) {
                                          heard.push_back("b");
                                          events.Unsubscribe("LEVEL_LOADED", hearA);
                                          events.Subscribe("LEVEL_LOADED", {&late, &Ear::Hear});
                                      }});

    events.Publish("LEVEL_LOADED");
    events.Publish("level_loaded");
    EXPECT_THAT(heard, ElementsAre("a", "b"));

    heard.clear();
    events.Publish("LEVEL_LOADED");
    EXPECT_THAT(heard, ElementsAre("b", "late"));
}

TEST(EventsService, AThrowingListenerIsLoggedAndTheRestStillRun) {
    TestEngine engine;
    EventsService events;
    std::vector<std::string> heard;
    Ear a("a", heard);
    events.Subscribe("ENEMY_KILLED", {&a, [](const std::any&) { throw Error("no body"); }});
    events.Subscribe("ENEMY_KILLED", {&a, &Ear::Hear});

    events.Publish("ENEMY_KILLED", ResourceCollectedEvent{eResource::wood, 3});

    EXPECT_THAT(heard, ElementsAre("a"));
    // The failure is logged twice, once with the name of the event and once as the exception
    // itself.
    EXPECT_TRUE(engine.log.Contains("Error procesando evento 'ENEMY_KILLED': no body"));
    EXPECT_THAT(engine.log.Take(LogLevel::Exception), ElementsAre("no body"));
}

TEST(EventsService, AGoneOwnerIsSkippedAndUnsubscribingAllOfItLeavesNoName) {
    TestEngine engine;
    EventsService events;
    std::vector<std::string> heard;
    auto gone = std::make_unique<Ear>("gone", heard);
    Ear kept("kept", heard);
    events.Subscribe("LEVEL_START", {gone.get(), &Ear::Hear});
    events.Subscribe("DIALOG_END", {&kept, &Ear::Hear});
    // The subscription is still in the bus, but publishing must not call into the destroyed owner.
    gone.reset();

    events.Publish("LEVEL_START");
    events.UnsubscribeAll(kept);

    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(events.HasListeners("LEVEL_START"));
    EXPECT_FALSE(events.HasListeners("DIALOG_END"));
}

} // namespace
} // namespace Velkaro::Drovane
