/*
 * Tests a memory store that hands out places from slabs, first for its exact order on one thread,
 * then for overlap under load from several. The order tests compare addresses, while the load test
 * fills memory with marks and looks for damage. The last test goes through the reflection layer
 * instead of a store of its own, to see that shared objects give their memory back.
 */
#include "engine/core/slabs.h"
#include "engine/reflect/codec.h"
#include "engine/scene/component.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <ranges>
#include <thread>

namespace Velkaro {
namespace {

using namespace Engine;

TEST(Slabs, HandsOutTheLowestFreePlaceSoThatWhatIsMadeInTurnLiesSideBySide) {
    Slabs::Store store;
    constexpr std::size_t Size = 1000;
    std::vector<void*> places;
    for (int i = 0; i < 200; ++i)
        places.push_back(store.Allocate(Size));
    // A slab holds 64 of them, and the next slab may lie anywhere.
    const auto isNext = [&](int i) {
        // A place of 1000 bytes takes up 1008, the next multiple of 16.
        return static_cast<char*>(places[i]) - static_cast<char*>(places[i - 1]) == 1008;
    };
    // 200 places at 64 to a slab need four slabs. Of the 199 neighbouring pairs, three straddle
    // two slabs, which leaves 196.
    EXPECT_EQ(std::ranges::count_if(std::views::iota(1, 200), isNext), 196);

    // Torn down in any order, the next that are made take the same places in the same order.
    std::vector<void*> freed = places;
    // The fixed seed gives the same shuffle in each run.
    std::ranges::shuffle(freed, std::mt19937(7));
    for (void* place : freed)
        store.Free(place);
    for (void* place : places)
        EXPECT_EQ(store.Allocate(Size), place);

    // A place freed among others is the next one handed out.
    store.Free(places[150]);
    // Place 150 was freed first but comes back second: the earlier place goes first.
    store.Free(places[20]);
    EXPECT_EQ(store.Allocate(Size), places[20]);
    EXPECT_EQ(store.Allocate(Size), places[150]);
    for (void* place : places)
        store.Free(place);
}

TEST(Slabs, PlacesOfManySizesMadeOnManyThreadsNeverOverlap) {
    Slabs::Store store;
    const auto work = [&store](unsigned seed) {
        std::mt19937 random(seed);
        struct Place {
            unsigned char* memory;
            std::size_t size;
            unsigned char mark;
        };
        std::vector<Place> live;
        for (int step = 0; step < 20000; ++step) {
            // Two steps in three allocate, so the number of live places keeps growing and many
            // slabs are in use at once.
            if (live.empty() || random() % 3 != 0) {
                // Zero and Largest are both possible. For size zero nothing is written, and the
                // check below holds for the empty range.
                const std::size_t size = random() % (Slabs::Store::Largest + 1);
                const auto mark = static_cast<unsigned char>(random());
                auto* memory = static_cast<unsigned char*>(store.Allocate(size));
                std::memset(memory, mark, size);
                live.push_back({memory, size, mark});
                continue;
            }
            const std::size_t at = random() % live.size();
            const Place place = live[at];
            // Had another place overlapped this one, its memset would have left a different mark
            // here, barring an equal random byte.
            EXPECT_TRUE(std::all_of(place.memory, place.memory + place.size,
                                    [&](unsigned char byte) { return byte == place.mark; }));
            store.Free(place.memory);
            // Fills the gap with the last entry, which is cheap and fine here because the order of
            // live doesn't matter.
            live[at] = live.back();
            live.pop_back();
        }
        for (const Place& place : live)
            store.Free(place.memory);
    };
    {
        // Leaving this block joins the threads, so the work is over before the store is destroyed.
        std::vector<std::jthread> threads;
        for (unsigned seed = 1; seed <= 4; ++seed)
            threads.emplace_back(work, seed);
    }
}

struct Sample : Component {
    int value = 0;
};

TEST(Slabs, WhatReflectionMakesGoesBackWhereItCameFrom) {
    const TypeInfo& type = TypeOf<Sample>();
    // The shared pointer dies at the end of this statement. What is left is an address to compare,
    // not an object to use.
    void* first = Detail::CreateShared(type, type).get();
    const std::shared_ptr<void> again = Detail::CreateShared(type, type);
    if (Slabs::InUse) {
        EXPECT_EQ(again.get(), first);
    }
}

} // namespace
} // namespace Velkaro
