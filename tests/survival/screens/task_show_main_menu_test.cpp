/*
 * Runs the start-up task against a fake level system and fake lives, and checks whether it goes
 * into the level or opens the menu header. The fixture binds both fakes before the scene loads, so
 * that whatever the scene resolves is already a fake. Each case then sets the level and the lives
 * before the task is let go. The fake level load stays open until a flag is set, which lets the
 * test look at the task while the load is still running.
 */
#include "engine/routine/routine.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/menus/header.h"
#include "survival/screens/tasks/task_show_main_menu.h"
#include "survival/types.h"
#include "tests/modules/support/module_services.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;

/// A level load that lasts until the test lets it end.
struct SlowLevels : FakeLevels {
    using FakeLevels::FakeLevels;

    // The call is journalled before the first wait, so the test can count a load that has not
    // ended yet.
    Routine LoadLevel() override {
        journal.push_back("levels.LoadLevel");
        while (!loaded)
            co_await NextFrame();
    }

    bool loaded = false;
};

class TaskShowMainMenuTest : public testing::TestWithParam<std::tuple<int, int, bool>> {
protected:
    TaskShowMainMenuTest() {
        Container& container = engine.GetContainer();
        container.BindInstance(levels).As<ILevelsSystem>();
        container.BindInstance(lives).As<ILivesSystem>();
        engine.LoadScene(R"(
- name: UI
  RectTransform: {}
  DrovaneUISystem: {header: Header}
  DrovaneUIInstaller: {uiSystem: .}
  children: [{name: Header, active: false, Header: {}}]
- {name: Show, TaskShowMainMenu: {}}
)");
        DrovaneUISystem::Instance()->Initialize();
    }

    Journal journal;
    std::shared_ptr<SlowLevels> levels = std::make_shared<SlowLevels>(journal);
    std::shared_ptr<FakeLives> lives = std::make_shared<FakeLives>(journal);
    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
};

TEST_P(TaskShowMainMenuTest, TheFirstLevelComesStraightWhileItIsNotWonAndALifeIsLeft) {
    const auto [level, lifeCount, straightIntoTheLevel] = GetParam();
    levels->level = level;
    lives->lives = lifeCount;
    auto& task = engine.Find<TaskShowMainMenu>("Show");
    task.WaitDependencies();
    engine.Run(0.1);

    // What waits for the task need not wait for the level.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(std::ranges::count(journal, "levels.LoadLevel"), straightIntoTheLevel ? 1 : 0);
    EXPECT_EQ(engine.Find("Header").IsActiveSelf(), !straightIntoTheLevel);
    // Ending the load must not bring the header up afterwards, so it is checked again.
    levels->loaded = true;
    engine.Run(0.1);
    EXPECT_EQ(engine.Find("Header").IsActiveSelf(), !straightIntoTheLevel);
}

// Level 1 with one life goes straight in, and with no life it gets the menu. At level 2 the first
// level is won, so five lives change nothing. Level 0 counts as not won too.
INSTANTIATE_TEST_SUITE_P(Starts, TaskShowMainMenuTest,
                         testing::Values(std::tuple{1, 1, true}, std::tuple{1, 0, false}, std::tuple{2, 5, false},
                                         std::tuple{0, 3, true}));

} // namespace
} // namespace Velkaro::Drovane
