/*
 * Exercises a warehouse that stores models by id and queues those whose references are still
 * unresolved. Links naming other links stand in for models, so whether one completes depends on
 * what was registered and resolved before it. The tests cover single and repeated passes over the
 * queue, duplicate and removed ids, and lazy filtering.
 */
#include "model/data_warehouse.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

using testing::ElementsAre;

/// A link is complete once the link it names is registered and complete itself.
struct Link {
    std::string name;
    std::string next;
    bool complete = false;
};

// The using declaration keeps the base overloads visible, which the override below would otherwise
// hide.
struct ChainWarehouse : DataWarehouse<Link> {
    using DataWarehouse<Link>::ResolveReferences;

    bool ResolveReferences(Link& link) override {
        const auto next = Find(link.next);
        // An empty next completes at once. An unknown or still incomplete target gives false, and
        // the link stays queued for a later pass.
        return link.complete = link.next.empty() || (next && next->complete);
    }

    int Pending() const { return FailedElements.Count(); }
};

class Warehouse : public testing::Test {
protected:
    // Register queues the link without trying to resolve it, unlike RegisterAndResolve.
    void Add(const std::string& name, const std::string& next = "") {
        chain.Register(name, std::make_shared<Link>(Link{name, next}));
    }

    std::vector<std::string> Names(const RecordSequence<Link>& links) {
        std::vector<std::string> names;
        for (const auto& link : links)
            names.push_back(link->name);
        return names;
    }

    Testing::LogCapture log;
    ChainWarehouse chain;
    IWarehouse<Link>& warehouse = chain;
};

TEST_F(Warehouse, AModelRegisteredBeforeItsTargetIsFoundAtOnceAndCompletedByALaterPass) {
    warehouse.RegisterAndResolve("player", std::make_shared<Link>(Link{"player", "hero"}));
    ASSERT_TRUE(warehouse.Find("player"));
    EXPECT_FALSE(warehouse.Find("player")->complete);
    EXPECT_EQ(chain.Pending(), 1);
    EXPECT_FALSE(warehouse.ResolvePending());

    Add("hero");
    EXPECT_TRUE(warehouse.ResolvePending());
    EXPECT_TRUE(warehouse.Find("player")->complete);
    EXPECT_EQ(chain.Pending(), 0);
    EXPECT_EQ(warehouse.Find("nobody"), nullptr);
}

TEST_F(Warehouse, APassTakesEachPendingModelOnceAndASecondPassFinishesAChain) {
    // "a" waits for "b", which is queued behind it: the first pass completes only "b".
    Add("a", "b");
    Add("b");
    EXPECT_FALSE(warehouse.ResolveFailed());
    EXPECT_EQ(chain.Pending(), 1);
    EXPECT_TRUE(warehouse.ResolveFailed());

    Add("c", "d");
    Add("d");
    // The same shape as "a" and "b" above, but one call is enough: ResolvePending goes on to
    // complete "c" after "d", where ResolveFailed stops after a single pass.
    EXPECT_TRUE(warehouse.ResolvePending());

    // Afresh: everything is tried in order of registration, and what failed gets one more pass.
    Add("e", "f");
    Add("f");
    EXPECT_TRUE(warehouse.ResolveAllReferences());
    EXPECT_EQ(chain.Pending(), 0);
}

TEST_F(Warehouse, ResolvingOneModelSucceedsWhileAnotherStaysPending) {
    Add("orphan", "nobody");
    Add("lone");
    // The result speaks for the named model alone, so the orphan still in the queue does not make
    // it false.
    EXPECT_TRUE(warehouse.ResolveReferences("lone"));
    EXPECT_EQ(chain.Pending(), 1);
    EXPECT_FALSE(warehouse.ResolveReferences("orphan"));
    EXPECT_FALSE(warehouse.ResolveAllReferences());
    // Still 1 after another failed attempt: a model is not queued twice.
    EXPECT_EQ(chain.Pending(), 1);
}

TEST_F(Warehouse, TheFirstModelUnderAnIdStaysAndUnregisteringRemovesItFromTheQueue) {
    Add("twin", "nobody");
    Add("twin");
    EXPECT_TRUE(log.Contains("#Warehouse# Model element with id twin is already in warehouse"));
    EXPECT_EQ(warehouse.Find("twin")->next, "nobody");
    // The rejected duplicate adds no queue entry either.
    EXPECT_EQ(chain.Pending(), 1);

    warehouse.Unregister("twin");
    EXPECT_EQ(warehouse.Find("twin"), nullptr);
    EXPECT_EQ(chain.Pending(), 0);
    // An empty queue counts as success.
    EXPECT_TRUE(warehouse.ResolvePending());
    warehouse.Unregister("twin");
    EXPECT_TRUE(log.Contains("#Warehouse# Model elemen with id twin is not registered in the warehouse"));

    Add("x");
    warehouse.Clear();
    EXPECT_EQ(warehouse.Find("x"), nullptr);
    EXPECT_EQ(chain.Pending(), 0);
}

TEST_F(Warehouse, AFilteredSequenceIsLazyAndSeesTheModelsAsTheyAreWhenWalked) {
    Add("a", "b");
    Add("b");
    Add("c");
    int calls = 0;
    // The predicate runs on each walk, not here. The first walk finds nothing complete; the same
    // sequence yields three links once they are resolved, in registration order although "b"
    // completes before "a".
    const auto complete = warehouse.Find([&](const Link& link) {
        ++calls;
        return link.complete;
    });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Names(complete).empty());

    warehouse.ResolvePending();
    // Reset because the empty walk above already called the predicate.
    calls = 0;
    EXPECT_THAT(Names(complete), ElementsAre("a", "b", "c"));
    EXPECT_EQ(calls, 3);

    std::vector<std::string> all;
    for (const auto& link : warehouse)
        all.push_back(link->name);
    EXPECT_THAT(all, ElementsAre("a", "b", "c"));
}

} // namespace
} // namespace Velkaro::Core
