/*
 * Declares the time tracking, the start-up tasks, the developer tool and the container bindings
 * around the analytics queue. The component owns two trackers that pause together but are reset
 * apart: one runs on for the whole session, the other starts again whenever a goal duration is
 * queued.
 */
#pragma once

#include "engine/scene/installer.h"
#include "kernel/tasks/task.h"
#include "server/analytics/bi_game_event_model.h"

namespace Velkaro::Core {

class BiGameEventUseCases;
class CallFactory;
class CoreBiGameEventProvider;
class IBiGameEventSystem;
class IGameDynamicModel;

/// Counts real seconds, but not those without focus.
class ActiveTimeTracker {
public:
    // With nothing paused, active time is the whole time since startup; ResetActiveTime makes it
    // start from the present instead.
    void Initialize() { _pausedDuration = 0; }
    // Calls have to alternate: a second Pause(false) in a row would add the time since the same
    // _timeAtPause once more.
    void Pause(bool pauseStatus);
    float GetActiveTime() const;
    void ResetActiveTime();

private:
    float _timeAtPause = 0;
    // All the time that does not count, including what lay before the last reset.
    float _pausedDuration = 0;
};

/// Drives the event queue, and closes its books whenever the app loses focus.
class BiGameEventGameSystem : public Component {
public:
    static void Describe(Type<BiGameEventGameSystem>& type);

    // Writable, since EnqueueGoalDurationEvent both reads this tracker and resets it.
    ActiveTimeTracker& GoalSessionActiveTimeTracker() { return _goalSessionActiveTimeTracker; }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;
    void OnDestroy() override;

    Injected<IBiGameEventSystem> _biGameEventSystem;
    Injected<BiGameEventUseCases> _biGameEventUseCases;
    ActiveTimeTracker _sessionActiveTimeTracker;
    ActiveTimeTracker _goalSessionActiveTimeTracker;
    // Set on the first frame; until then changes of focus are ignored.
    bool _tracking = false;
};

class TaskSetBiGameEventDataProvider : public Task {
public:
    static void Describe(Type<TaskSetBiGameEventDataProvider>& type);

private:
    void DoStart() override;

    Injected<IBiGameEventSystem> _biGameEventSystem;
    Injected<CoreBiGameEventProvider> _provider;
};

// Has to run after BiGameEventGameSystem's first frame, because Initialize switches auto-send off
// again.
class TaskEnableBiGameEventAutoSend : public Task {
public:
    static void Describe(Type<TaskEnableBiGameEventAutoSend>& type);

private:
    void DoStart() override;

    Injected<IBiGameEventSystem> _biGameEventSystem;
};

/// Reports each counted session once, however often its graph runs and its scene is loaded.
class TaskSendBiGameEventSessionStart : public Task {
public:
    // Bound in the container, apart from the task, so that the number can outlast a single task
    // object.
    struct Reported {
        int lastSession = 0;
    };

    static void Describe(Type<TaskSendBiGameEventSessionStart>& type);

private:
    void DoStart() override;

    Injected<IBiGameEventSystem> _biGameEventSystem;
    Injected<BiGameEventUseCases> _biGameEventUseCases;
    Injected<IGameDynamicModel> _gameDynamicModel;
    Injected<Reported> _reported;
};

/// For developers: queues an event that is written out in the scene file.
class BiGameEventHacks : public Component {
public:
    static void Describe(Type<BiGameEventHacks>& type);

    void StoreCustomEvent();
    void SendRandomEvent();
    void CallGameDataEventsSend();
    void PrintAllData();

private:
    // Builds the event from the fields below, without asking the data provider, so it works before
    // one is set.
    BiGameEventModel MakeEvent(const std::string& name) const;

    Injected<IBiGameEventSystem> _biGameEventSystem;
    Injected<CallFactory> _callFactory;
    std::string _eventName;
    std::vector<double> _eventValues;
    BiGameEventModel::Params _eventParams;
    // Plain texts, though the model's fields are optional: one left blank reaches the event as an
    // empty text, not as null.
    std::string _customEventData;
    std::string _currentGoal;
    std::vector<std::string> _currentSubgoals;
    bool _noAds = false;
    int _adsViewed = 0;
    std::vector<std::string> _playerTags;
    // Matched by position with _resourceValues; surplus entries in the longer list are ignored.
    std::vector<std::string> _resourceKeys;
    std::vector<double> _resourceValues;
};

class BiGameEventModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
