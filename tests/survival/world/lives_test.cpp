/*
 * Checks how the lives system gives lives back over time, spends them and grants a time of
 * infinite lives, against a server clock that the tests set by hand. The count lives in a fake
 * data service, while the system keeps the timestamps, with -1 when no life is due. Lives that are
 * due are handed out in Tick.
 */
#include "kernel/bus/message_bus_installer.h"
#include "kernel/types.h"
#include "server/clock/server_time_controller.h"
#include "survival/types.h"
#include "survival/world/lives/lives_system.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

/// The lives as the resource holds them.
struct FakeLivesData : Object, ILivesDataService {
    int GetLives() const override { return lives; }
    bool HasLives() const override { return lives > 0; }
    int GetMaxLives() const override { return maxLives; }
    bool HasMaxLives() const override { return lives >= maxLives; }
    int GetLifeRecoveredTime() const override { return interval; }
    // Does not stop at the maximum, so any limit the tests see is kept by the lives system.
    void AddLives(int amount) override { lives += amount; }
    void ConsumeLife(std::function<void(bool)> onComplete) override {
        const bool spent = lives > 0;
        lives -= spent ? 1 : 0;
        onComplete(spent);
    }

    int lives = 5;
    int maxLives = 5;
    int interval = 600;
};

struct CountingSaves : Object, ILivesEventsEmitter {
    void OnLifeAdded() override { ++saves; }
    void OnLifeConsumed() override { ++saves; }
    void OnInfiniteLivesTimeAdded() override { ++saves; }

    int saves = 0;
};

// A fixed base time in seconds; the expectations are offsets from it.
constexpr int T = 1'800'000'000;

struct LivesTest : testing::Test {
    LivesTest() {
        Container& container = engine.GetContainer();
        Core::DIMessageBusInstaller().InstallBindings(container);
        container.BindInstance(data).As<ILivesDataService>();
        container.BindInstance(emitter).As<ILivesEventsEmitter>();
        container.BindInstance(clock);
        lives = container.Create<LivesSystem>();
        lives->Initialize();
    }

    /// Restarts the app at that server time, with the save of before.
    void ReopenAt(int now) {
        // The save is taken before the old system is replaced. The clock moves last, so the save
        // is loaded at the old time and the missed time shows at the next Tick.
        const LivesPersistentModel saved = lives->GeneratePersistentModel();
        lives = engine.GetContainer().Create<LivesSystem>();
        lives->Initialize();
        lives->LoadPersistentModel(&saved);
        clock->SetServerReferenceTime(now);
    }

    Testing::TestEngine engine{{Core::RegisterKernelTypes, RegisterSurvivalTypes}};
    std::shared_ptr<FakeLivesData> data = std::make_shared<FakeLivesData>();
    std::shared_ptr<CountingSaves> emitter = std::make_shared<CountingSaves>();
    std::shared_ptr<Core::ServerTimeController> clock = std::make_shared<Core::ServerTimeController>();
    std::shared_ptr<LivesSystem> lives;
};

TEST_F(LivesTest, MissedLivesComeBackTogetherOnTheirScheduleUpToTheMaximum) {
    struct Case {
        int lives, interval, tickAt, expectedLives, expectedNext;
    };
    // With lives due at T and T + 600, a tick at T + 650 gives two and the next is T + 1200. In
    // the third case three are due, but 3 + 2 reaches the maximum of 5, so the clock stops at -1.
    for (const Case& c : {Case{1, 600, T + 650, 3, T + 1200}, Case{1, 600, T + 599, 2, T + 600},
                          Case{3, 1800, T + 4000, 5, -1}, Case{1, 600, T - 1, 1, T}}) {
        data->lives = c.lives;
        data->interval = c.interval;
        const LivesPersistentModel saved{.nextLifeTimestamp = T};
        lives->LoadPersistentModel(&saved);
        clock->SetServerReferenceTime(c.tickAt);
        lives->Tick(0.016f);
        EXPECT_EQ(data->lives, c.expectedLives) << c.tickAt - T;
        EXPECT_EQ(lives->NextLifeTimestamp(), c.expectedNext) << c.tickAt - T;
    }
}

TEST_F(LivesTest, SpendingALifeStartsItsClockOnceAndTheClockGoesOnAfterARestart) {
    clock->SetServerReferenceTime(T);
    std::vector<bool> answers;
    lives->ConsumeLife([&](bool spent) { answers.push_back(spent); });
    EXPECT_EQ(lives->NextLifeTimestamp(), T + 600);
    clock->SetServerReferenceTime(T + 100);
    // The second life spent does not move the time that the first one set.
    lives->ConsumeLife();
    EXPECT_EQ(lives->NextLifeTimestamp(), T + 600);
    EXPECT_EQ(data->lives, 3);
    EXPECT_EQ(emitter->saves, 2);

    ReopenAt(T + 650);
    lives->Tick(0.016f);
    EXPECT_EQ(data->lives, 4);
    // Counted from the due time T + 600, not from the reopening at T + 650, so no waiting time is
    // lost.
    EXPECT_EQ(lives->NextLifeTimestamp(), T + 1200);

    data->lives = 0;
    lives->ConsumeLife([&](bool spent) { answers.push_back(spent); });
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST_F(LivesTest, InfiniteLivesFillTheLivesCostNothingAndANewGrantReplacesTheEnd) {
    data->lives = 2;
    clock->SetServerReferenceTime(T);
    lives->AddInfiniteLivesTime(100);
    EXPECT_EQ(data->lives, 5);
    EXPECT_EQ(lives->NextLifeTimestamp(), -1);
    clock->SetServerReferenceTime(T + 50);
    lives->AddInfiniteLivesTime(100);
    // The new end is T + 50 + 100; added to the old end it would be T + 200.
    EXPECT_EQ(lives->InfiniteLivesTimestamp(), T + 150);
    lives->ConsumeLife();
    EXPECT_EQ(data->lives, 5);
    clock->SetServerReferenceTime(T + 150);
    // The end second itself no longer counts as infinite.
    EXPECT_FALSE(lives->HasInfiniteLives());
    // Loading without a save leaves the timestamp as it was.
    lives->LoadPersistentModel(nullptr);
    EXPECT_EQ(lives->InfiniteLivesTimestamp(), T + 150);
}

} // namespace
} // namespace Velkaro::Drovane
