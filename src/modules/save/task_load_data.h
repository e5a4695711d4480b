#pragma once

#include "kernel/tasks/task.h"
#include "server/save/save_service.h"

namespace Velkaro::Prototype {

/// Loads the save. It completes only once the save service has answered, well or badly: the tasks behind it would
/// otherwise get an older model, and the next save would overwrite the newer one.
class TaskLoadData : public Core::Task, public Core::ISaveDataEventListener {
public:
    static void Describe(Type<TaskLoadData>& type);

    void OnSaveDataLoadFinished(const Core::GamePersistentModelBase&) override { Complete(); }
    void OnSaveDataLoadFailed() override { Complete(); }
    void OnSaveDataSaveFinished() override { Complete(); }
    void OnSaveDataSaveFailed() override { Complete(); }

protected:
    void DoStart() override { _saveService->Load(this); }

private:
    Injected<Core::ISaveService> _saveService;
};

} // namespace Velkaro::Prototype
