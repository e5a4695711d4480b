/*
 * Checks what happens to bound calls, signals, guarded references and observed values when an
 * owner dies or a callback changes the very thing that is calling it. A Listener writes its name
 * into a vector owned by the test, so what was heard outlives the listener. The tests free objects
 * by resetting their unique_ptr, some of them in the middle of a delivery.
 */
#include "engine/core/observable.h"
#include "engine/core/signal.h"

#include <gmock/gmock.h>

namespace Velkaro {
namespace {

using testing::ElementsAre;

struct Listener : Object {
    Listener(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}
    void Hear() { heard.push_back(name); }
    void Ignore() {}

    std::string name;
    std::vector<std::string>& heard;
};

TEST(Delegate, IsComparedByOwnerAndMethodAndFallsSilentWithItsOwner) {
    std::vector<std::string> heard;
    auto a = std::make_unique<Listener>("a", heard);
    Listener b("b", heard);
    const Action<> hear{a.get(), &Listener::Hear};
    // Gives 7 while the owner lives; once it is freed the same call skips the lambda and returns a
    // plain 0.
    const Delegate<int()> answer{a.get(), [] { return 7; }};

    EXPECT_EQ(hear, Action<>(a.get(), &Listener::Hear));
    EXPECT_NE(hear, Action<>(a.get(), &Listener::Ignore));
    EXPECT_NE(hear, Action<>(&b, &Listener::Hear));
    EXPECT_EQ(answer(), 7);

    a.reset();
    hear();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(answer(), 0);
}

TEST(Delegate, SurvivesBeingOverwrittenByItsOwnCall) {
    Action<> action;
    std::string seen;
    // The string is held by value inside the lambda, so overwriting the action would destroy it
    // before it is read, unless the running call keeps its target alive.
    action = {Unowned, [&, text = std::string(100, 'x')] {
                  action = nullptr;
                  seen = text;
              }};
    action();
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Signal, DeliversOverASnapshotButNeverToTheDead) {
    std::vector<std::string> heard;
    Listener removed("removed", heard), added("added", heard);
    auto freed = std::make_unique<Listener>("freed", heard);
    Signal<> signal;
    // In the first Emit "removed" is still heard, since the snapshot was taken before, while
    // "added" has to wait for the second. The freed listener is in the snapshot too but stays
    // silent.
    signal.Add({Unowned, [&] {
                    signal.Remove({&removed, &Listener::Hear});
                    signal.AddOnce({&added, &Listener::Hear});
                    freed.reset();
                }});
    signal.Add({&removed, &Listener::Hear});
    signal.Add({freed.get(), &Listener::Hear});

    signal.Emit();
    signal.Emit();
    EXPECT_THAT(heard, ElementsAre("removed", "added"));
}

TEST(Signal, MayBeFreedDuringItsOwnDelivery) {
    auto signal = std::make_unique<Signal<>>();
    bool reachedTheLast = false;
    // The remaining handlers must run from something other than the signal's own storage, which is
    // gone after this one.
    signal->Add({Unowned, [&] { signal.reset(); }});
    signal->Add({Unowned, [&] { reachedTheLast = true; }});
    signal->Emit();
    EXPECT_TRUE(reachedTheLast);
}

TEST(Ref, ReadsAsNoneAndThrowsOnceItsObjectIsGone) {
    std::vector<std::string> heard;
    auto listener = std::make_unique<Listener>("a", heard);
    const Ref<Listener> ref = listener.get();
    EXPECT_EQ(ref->name, "a");
    listener.reset();
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->Hear(), std::exception);
}

TEST(Observable, TellsOfItsValueAndThenOfChangesOnly) {
    Observable<int> gold = 1;
    std::vector<int> seen;
    // Subscribing reports the current 1 at once; setting 1 again is no change, so just the 2
    // follows.
    gold.Subscribe({Unowned, [&](int value) { seen.push_back(value); }});
    gold.Set(1);
    gold.Set(2);
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

} // namespace
} // namespace Velkaro
