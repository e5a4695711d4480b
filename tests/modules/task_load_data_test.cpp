/*
 * Checks that a load task stays open until the save service answers, and that a failed load
 * completes it just as a successful one does. The service keeps the listener it is handed and
 * stays silent, so the test picks the moment of the answer.
 */
#include "modules/save/task_load_data.h"
#include "tests/kernel/support/kernel_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Prototype {
namespace {

/// Answers a load when the test says so.
struct SlowSaveService : Core::ISaveService {
    // Each load replaces the listener of the one before, so `waiting` belongs to the task of the
    // current round.
    void Load(Listener listener) override { waiting = listener; }

    void Initialize() override {}
    void Dispose() override {}
    void Save(Listener) override {}
    void ForceSaveInRemote(Listener) override {}
    std::shared_ptr<Core::GamePersistentModelBase> PersistentModel() const override { return {}; }
    std::shared_ptr<Core::GamePersistentModelBase> LastModelSerialized() const override { return {}; }
    void ResetPersistentModel() override {}
    void EnableSave() override {}
    void DisableSave() override {}

    Listener waiting;
};

TEST(TaskLoadData, CompletesOnlyWhenTheLoadHasAnswered) {
    Testing::KernelEngine engine;
    const auto saves = std::make_shared<SlowSaveService>();
    engine.GetContainer().BindInstance(saves).As<Core::ISaveService>();
    for (const bool succeeds : {true, false}) {
        TaskLoadData& task = engine.Add<TaskLoadData>();
        task.WaitDependencies();
        // Gives the task a second in which it could wrongly complete by itself.
        engine.Run(1);
        EXPECT_FALSE(task.IsCompleted());
        succeeds ? saves->waiting->OnSaveDataLoadFinished({}) : saves->waiting->OnSaveDataLoadFailed();
        EXPECT_TRUE(task.IsCompleted());
    }
}

} // namespace
} // namespace Velkaro::Prototype
