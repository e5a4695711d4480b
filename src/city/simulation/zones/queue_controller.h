#pragma once

#include "city/simulation/zones/zone_controller.h"
#include "city/simulation/zones/zone_view.h"
#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "kernel/fwd.h"
#include "kernel/singletons/singleton.h"

#include <deque>
#include <optional>

namespace Velkaro::Kelm {

class FlyingRewardsService;

class QueuesUseCases;
class TimedJobsUseCases;

class QueueController;

/// Someone who waits in a queue. It must be an `Object`.
class IQueueEntity {
public:
    virtual ~IQueueEntity() = default;

    virtual bool IsMoving() const = 0;
    virtual void MoveTo(Vec3 position) = 0;
    virtual void OnQueueExit() = 0;
};

/// A queue zone's state, with its row of the sheet "ds_queues".
class QueueModel : public ZoneModel {
public:
    QueueModel(Core::DataReader& reader, std::shared_ptr<const ZoneStaticModel> staticModel, int instanceIndex);

    /// The money that a service pays.
    double IncomeBase() const { return _incomeBase; }
    /// The seconds that a service takes.
    float ProcessingTime() const { return _processingTime; }
    int BaseCapacity() const { return _baseCapacity; }

private:
    double _incomeBase = 0;
    float _processingTime = 0;
    int _baseCapacity = 0;
};

/// "2/3" over a queue: how many wait, and its capacity.
class QueueWorldWidget : public Component {
public:
    static void Describe(Type<QueueWorldWidget>& type);

    void SetData(const QueueController& queue);

private:
    void OnUpdate() override;

    Ref<Label> _label;
    Ref<const QueueController> _queue;
    std::optional<std::pair<int, int>> _shown;
};

/// Where a queue's visitors stand, and where its service is shown.
class QueueView : public ZoneView {
public:
    static void Describe(Type<QueueView>& type);

    /// The head is 1. Those who find no place of their own share the last.
    Vec3 GetQueuePosition(int index) const;
    Vec3 TimedJobViewPosition() const;
    const Ref<QueueWorldWidget>& WorldWidget() const { return _worldWidget; }

private:
    Ref<Transform> _timedJobTarget;
    std::vector<Ref<SceneObject>> _queueSlots;
    Ref<QueueWorldWidget> _worldWidget;
};

/// A zone where visitors line up and are served in turn, each for money.
class QueueController : public ZoneController {
public:
    static void Describe(Type<QueueController>& type);

    void Initialize() override;
    void Tick(float deltaTime) override;

    // These two throw when the zone's model or view is of another class.
    QueueModel& GetQueueModel() const;
    QueueView& GetQueueView() const;

    int QueueCount() const { return static_cast<int>(_entitiesInQueue.size()); }
    int GetCurrentCapacity() const { return GetQueueModel().BaseCapacity(); }
    /// The one who is being served does not count.
    bool IsFull() const { return QueueCount() > GetCurrentCapacity(); }
    /// From 0 to 1.
    float ProcessingProgress() const;
    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }

    /// Does nothing when it is full.
    void AddToQueue(IQueueEntity& entity);

private:
    void CreateTimedJobView() const;
    void MoveQueue() const;

    std::deque<Ref<IQueueEntity>> _entitiesInQueue;
    float _timeElapsed = 0;
    bool _paused = false;
    Injected<QueuesUseCases> _queuesUseCases;
    Injected<TimedJobsUseCases> _timedJobsUseCases;
};

/// A zone that knows the queues below it.
class EntryController : public ZoneController {
public:
    static void Describe(Type<EntryController>& type);

    void Initialize() override;

    const std::vector<Ref<QueueController>>& Queues() const { return _queues; }
    void SetQueues(std::vector<Ref<QueueController>> queues) { _queues = std::move(queues); }

private:
    std::vector<Ref<QueueController>> _queues;
};

/// Pays for a queue's services.
class QueuesUseCases : public Core::Singleton<QueuesUseCases> {
public:
    static void Describe(Type<QueuesUseCases>& type);

    void GenerateCheckoutIncome(std::string_view queueId) const;

private:
    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<FlyingRewardsService> _flyingRewardsService;
};

} // namespace Velkaro::Kelm
