#pragma once

#include "engine/scene/component.h"

namespace Velkaro::Core {

class TaskManager;

/// Holds the enter graph and the exit graph of a main scene. Either may be missing; starting one stops both first.
class SceneController : public Component {
public:
    static void Describe(Type<SceneController>& type);

    void Enter();
    void Exit();
    /// These end when the graph's boot tasks have completed, or when the scene is gone.
    Routine EnterAndWait();
    Routine ExitAndWait();
    void StopTasks();

private:
    void Run(const Ref<TaskManager>& graph);
    Routine RunAndWait(Ref<TaskManager> graph);

    Ref<TaskManager> _enterTasks;
    Ref<TaskManager> _exitTasks;
    int _timesStopped = 0;
};

} // namespace Velkaro::Core
