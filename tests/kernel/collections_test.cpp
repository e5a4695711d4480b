/*
 * Checks the kernel's containers on order, duplicates, missing elements and expiry. The queue and
 * the tree are compared with a std::set over a long random run, and the others go through short
 * fixed sequences. The expirable list takes its time from a test engine whose clock is advanced by
 * hand.
 */
#include "engine/reflect/type.h"
#include "kernel/collections/binary_tree.h"
#include "kernel/collections/expirable_partial_unique_list.h"
#include "kernel/collections/linked_queue.h"
#include "kernel/collections/priority_queue.h"
#include "kernel/collections/serializable_dictionary.h"
#include "tests/kernel/support/kernel_engine.h"

namespace Velkaro::Core {

namespace {

using namespace Testing;

TEST(Collections, QueueAndTreeAgreeWithAnOrderedSet) {
    PriorityQueue<int> queue([](int a, int b) { return a - b; }, 1);
    EXPECT_EQ(queue.ToString(), "[]");
    // Enqueue returns the queue, so calls chain. Working on a clone leaves the original empty for
    // the run below.
    EXPECT_EQ(queue.Clone().Enqueue(2).Enqueue(1).ToString(), "[1,2]");

    BinaryTree<int> tree;
    std::set<int> expected;
    // The fixed seed repeats the same sequence in each run.
    RandomSource random(3);
    for (int i = 0; i < 500; ++i) {
        const int value = random.Range(1, 100);
        // Each draw toggles its value: an absent one is inserted after a failed removal, a present
        // one removed after a failed insertion. Neither failure may change the tree.
        if (expected.insert(value).second) {
            EXPECT_THROW(tree.Remove(value), ItemNotFoundException);
            tree.Insert(value);
        } else {
            EXPECT_THROW(tree.Insert(value), DuplicateItemException);
            tree.Remove(value);
            expected.erase(value);
        }
    }
    // Values go in from high to low, so the rising order below is the queue's own work.
    for (int value = 100; value > 0; --value)
        if (tree.Find(value))
            queue.Enqueue(value);
    EXPECT_EQ(tree.Count(), std::ssize(expected));
    EXPECT_EQ(tree.FindMax(), *expected.rbegin());
    for (const int value : expected) {
        EXPECT_EQ(queue.Dequeue(), value);
        EXPECT_EQ(tree.FindMin(), value);
        tree.RemoveMin();
    }
    // An empty priority queue returns the default value, whereas the linked queue throws.
    EXPECT_EQ(queue.Dequeue(), 0);
    EXPECT_TRUE(tree.IsEmpty());
}

TEST(Collections, LinkedQueueRemovesTheFirstEqualElement) {
    LinkedQueue<char> queue;
    for (const char letter : {'a', 'b', 'a'})
        queue.Enqueue(letter);
    EXPECT_TRUE(queue.Remove('a'));
    EXPECT_EQ(queue.Dequeue(), 'b');
    EXPECT_EQ(queue.Dequeue(), 'a');
    EXPECT_THROW(queue.Dequeue(), ItemNotFoundException);
}

TEST(Collections, ExpirableListTracksEachElement) {
    KernelEngine engine;
    ExpirablePartialUniqueList<std::string> list(engine.Resolve<ITimeProvider>(), 60);
    list.Add("oak");
    engine.GetClock().Advance(59);
    list.Insert(0, "elm");
    EXPECT_FALSE(list.IsExpired("oak"));
    // An element expires when its age reaches the limit: 59 seconds are not enough, 60 are.
    engine.GetClock().Advance(1);
    EXPECT_TRUE(list.IsExpired("oak"));
    list.SetAsUpdated("oak");
    // Updating restarts the full 60 seconds but leaves the element partial.
    EXPECT_EQ(list.CalculateTimeToExpire("oak"), 60);
    EXPECT_TRUE(list.IsPartial("oak"));
    EXPECT_THROW(list.Add("oak"), DuplicateItemException);
    // The first element is elm, which was inserted in front of oak.
    EXPECT_TRUE(list.Remove(list[0]));
    EXPECT_THROW(list.SetAsComplete("elm"), ItemNotFoundException);
}

TEST(Collections, SerializableDictionaryIsStoredAsTwoLists) {
    using Prices = SerializableDictionary<std::string, int>;
    // A plain map is accepted as input too, and its order is kept: b stays before a.
    const auto prices = FromJson<Prices>(Json::ParseYaml("{b: 1, a: 1}"));
    EXPECT_EQ(ToJson(prices).Dump(), R"({"m_Keys":["b","a"],"m_Values":[1,1]})");
    // Both keys hold 1, and the first in order is returned.
    EXPECT_EQ(FromJson<Prices>(ToJson(prices)).KeyOf(1), "b");
    EXPECT_THROW(prices.KeyOf(2), ItemNotFoundException);
    // One key without a value: lists of unequal length are rejected.
    EXPECT_THROW(FromJson<Prices>(Json::ParseYaml("{m_Keys: [a], m_Values: []}")), ParseError);
}

} // namespace

} // namespace Velkaro::Core
