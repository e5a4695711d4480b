#pragma once

#include "kernel/tasks/task.h"

namespace Velkaro::Core {

class KernelSettings;

/// Completes after some scaled time.
class TaskWait : public Task {
public:
    static void Describe(Type<TaskWait>& type);

private:
    void DoStart() override { StartRoutine(CompleteLater()); }
    Routine CompleteLater();

    float _secondsToWait = 0;
};

/// Chooses the language, once a run. It completes even if that fails.
class TaskInitLocale : public Task {
public:
    static void Describe(Type<TaskInitLocale>& type);

private:
    void DoStart() override;
    std::string ChooseLanguage() const;

    Injected<KernelSettings> _kernelSettings;
};

/// Holds the place of the regional chat in a graph; there is nothing to set up for it.
class TaskInitRegionChat : public Task {};

} // namespace Velkaro::Core
