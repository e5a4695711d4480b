/*
 * Checks how the progress of the game's systems is gathered into a save model, turned into JSON
 * and handed back to them. The generator and the loader are the real services, while the systems,
 * the clock and the device are fakes bound in the fixture. Levels and streak show the result in
 * their own fields, lives and tutorials through the journal.
 */
#include "engine/json/json.h"
#include "engine/reflect/codec.h"
#include "kernel/time/time_provider.h"
#include "kernel/utils/preferences_x.h"
#include "platform/device_info.h"
#include "survival/world/save/save_model.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using namespace Fakes;
using Velkaro::Testing::TestEngine;

// A fixed clock, so the timestamp of a save can be compared exactly.
struct FixedTime : Object, Core::ITimeProvider {
    int Time() const override { return 1736942400; }
};

struct FixedDevice : Object, Platform::IDeviceInfo {
    std::string DeviceName() const override { return "test"; }
    std::string DeviceModel() const override { return "test"; }
    std::string DeviceUniqueIdentifier() const override { return "test"; }
    std::string AdvertisingId() const override { return "test"; }
    // Reaches the save as its gameVersion.
    std::string AppVersion() const override { return "1.2.3"; }
};

struct SaveFixture : testing::Test {
    SaveFixture() {
        Container& container = engine.GetContainer();
        container.BindInstance(levels).As<ILevelsSystem>();
        container.BindInstance(streak).As<IStreakSystem>();
        container.BindInstance(std::make_shared<FakeLives>(journal)).As<ILivesSystem>();
        container.BindInstance(std::make_shared<FakeTutorials>(journal)).As<IDrovaneTutorialSystem>();
        container.BindInstance(std::make_shared<FixedTime>()).As<Core::ITimeProvider>();
        container.BindInstance(std::make_shared<FixedDevice>()).As<Platform::IDeviceInfo>();
        container.Bind<DrovanePersistentModelGeneratorService>();
        container.Bind<DrovanePersistentModelLoadService>();
    }

    void Load(std::shared_ptr<Core::GamePersistentModelBase> model) {
        // The load has to finish within this call, as nothing here advances frames. A failed
        // ASSERT leaves this helper, not the test that called it.
        RoutineHandle loading =
            StartRoutine(owner, engine.GetContainer().Resolve<DrovanePersistentModelLoadService>().Load(model));
        ASSERT_FALSE(loading.IsRunning());
    }

    TestEngine engine;
    Journal journal;
    Object owner;
    std::shared_ptr<FakeLevels> levels = std::make_shared<FakeLevels>(journal);
    std::shared_ptr<FakeStreak> streak = std::make_shared<FakeStreak>(journal);
};

TEST_F(SaveFixture, AFirstStartHandsEverySystemAMissingPart) {
    Core::PreferencesX::SetBool("USER_PROGRESS_RESET", true);
    levels->level = 4;
    streak->count = 2;

    // The model has no parts. Levels go from 4 to 1 and the streak from 2 to 0, so a missing part
    // resets a system rather than leaving it alone.
    Load(std::make_shared<DrovaneSavePersistentModel>());

    // The flag was set to true above, so the load itself must have cleared it.
    EXPECT_FALSE(Core::PreferencesX::GetBool("USER_PROGRESS_RESET", true));
    EXPECT_EQ(levels->level, 1);
    EXPECT_EQ(streak->count, 0);
    EXPECT_THAT(journal, ElementsAre("lives.Load none", "tutorials.Load none"));
}

TEST_F(SaveFixture, ASaveGoesThroughItsTextAndASaveWithoutAPartKeepsThatPartsStart) {
    levels->level = 3;
    streak->count = 2;
    const auto saved =
        engine.GetContainer().Resolve<DrovanePersistentModelGeneratorService>().GeneratePersistentModel();
    EXPECT_EQ(saved->timestamp, 1736942400);
    EXPECT_EQ(saved->gameVersion, "1.2.3");

    Json text = ToJson(*saved);
    EXPECT_EQ(text["levels"]["level"].AsInt(), 3);
    // The test sets neither 77 nor "Movement"; they come from the fakes of lives and tutorials.
    EXPECT_EQ(text["lives"]["nextLifeTimestamp"].AsInt(), 77);
    EXPECT_EQ(text["tutorials"]["tutorialId"].Items().at(0).AsText(), "Movement");
    text.Remove("streak");

    // Moved away from the saved 3, so that finding 3 again proves the load.
    levels->level = 1;
    Load(std::make_shared<DrovaneSavePersistentModel>(FromJson<DrovaneSavePersistentModel>(text)));
    EXPECT_EQ(levels->level, 3);
    EXPECT_EQ(streak->count, 0);
    EXPECT_THAT(journal, ElementsAre("lives.Load", "tutorials.Load"));
}

TEST_F(SaveFixture, AModelOfAnotherGameChangesNothing) {
    levels->level = 5;
    // A model of the base class is ignored as a whole; taken for an empty save, it would reset the
    // level to 1.
    Load(std::make_shared<Core::GamePersistentModelBase>());
    EXPECT_EQ(levels->level, 5);
    EXPECT_TRUE(journal.empty());
}

} // namespace
} // namespace Velkaro::Drovane
