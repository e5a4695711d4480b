/*
 * Runs the queues of the city: entities line up at slots, the first is served for a fixed time,
 * and each service done brings income. `QueueController::Tick` drives it all, with `_timeElapsed`
 * at 0 meaning that no service has begun. The ring over a queue and its world label only read the
 * controller. `QueuesUseCases` turns a finished service into a reward, and `EntryController`
 * gathers the queues below its own object.
 */
#include "city/simulation/zones/queue_controller.h"

#include "city/screens/rewards/flying_rewards_service.h"
#include "city/simulation/effects/timed_jobs_use_cases.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "engine/ui/label.h"
#include "kernel/data/data_reader.h"
#include "kernel/utils/array_utils.h"
#include "modules/widgets/timed_job_view.h"

namespace Velkaro::Kelm {

namespace {

/// One service of a queue, as its ring sees it.
class QueueJobViewData : public Prototype::ITimedJobDataProvider {
public:
    explicit QueueJobViewData(const QueueController& controller) : _controller(&controller) {}

    // The reference turns null once the queue is gone, and a ring that is still shown then reads
    // no progress and the origin.
    float Progress() const override { return _controller ? _controller->ProcessingProgress() : 0; }
    Vec3 Position() const override {
        return _controller ? _controller->GetQueueView().TimedJobViewPosition() : Vec3(0);
    }

private:
    Ref<const QueueController> _controller;
};

} // namespace

QueueModel::QueueModel(Core::DataReader& reader, std::shared_ptr<const ZoneStaticModel> staticModel, int instanceIndex)
    : ZoneModel(std::move(staticModel), instanceIndex) {
    using Core::DataReader;
    for (const Core::CsvLine& line : reader.Iterate("ds_queues")) {
        const std::vector<std::string>& values = line.Values();
        // The first column holds the template id, and the first row that matches wins. A matching
        // row that is too short throws through `at`. Without any match the fields keep their
        // initial values and only a warning is logged.
        if (values.at(0) != TemplateId())
            continue;
        _incomeBase = DataReader::ConvertString<double>(values.at(1));
        _processingTime = DataReader::ConvertString<float>(values.at(2));
        _baseCapacity = DataReader::ConvertString<int>(values.at(3));
        return;
    }
    Log::Warning("#QUEUE# Cannot find queue with id {}", TemplateId());
}

void QueueWorldWidget::Describe(Type<QueueWorldWidget>& type) {
    type.Field<&QueueWorldWidget::_label>("label");
}

void QueueWorldWidget::SetData(const QueueController& queue) {
    _queue = &queue;
}

void QueueWorldWidget::OnUpdate() {
    if (!_queue)
        return;
    const std::pair figures(_queue->QueueCount(), _queue->GetCurrentCapacity());
    // `exchange` stores the new figures and hands back the old ones, so the text is built only
    // when they differ: going from 2 of 5 to 3 of 5 writes "3/5" once, and later updates leave the
    // label alone.
    if (std::exchange(_shown, figures) != figures)
        _label->SetText(fmt::format("{}/{}", figures.first, figures.second));
}

void QueueView::Describe(Type<QueueView>& type) {
    type.Base<ZoneView>();
    type.Field<&QueueView::_timedJobTarget>("timedJobTarget");
    type.Field<&QueueView::_queueSlots>("queueSlots");
    type.Field<&QueueView::_worldWidget>("worldWidget");
}

Vec3 QueueView::GetQueuePosition(int index) const {
    // Positions count from 1, slots from 0: position 1 is the first slot.
    return PositionOf(Core::ArrayUtils::SafeGet(_queueSlots, index - 1)->GetTransform());
}

Vec3 QueueView::TimedJobViewPosition() const {
    return PositionOf(*_timedJobTarget);
}

void QueueController::Describe(Type<QueueController>& type) {
    type.Base<ZoneController>();
    type.Inject<&QueueController::_queuesUseCases>();
    type.Inject<&QueueController::_timedJobsUseCases>();
}

void QueueController::Initialize() {
    ZoneController::Initialize();
    _entitiesInQueue.clear();
    // A queue may do without a widget, and the widget shows nothing until it has been given its
    // queue.
    if (const Ref<QueueWorldWidget>& widget = GetQueueView().WorldWidget())
        widget->SetData(*this);
}

void QueueController::Tick(float deltaTime) {
    ZoneController::Tick(deltaTime);
    // An empty reference equals one whose entity is gone, so this drops those who vanished while
    // waiting. The others move up only if somebody was dropped.
    if (std::erase(_entitiesInQueue, Ref<IQueueEntity>()) > 0)
        MoveQueue();
    // Time stands still while the first in line is walking, so the service begins only once it has
    // arrived.
    if (_paused || _entitiesInQueue.empty() || _entitiesInQueue.front()->IsMoving())
        return;

    // Read before the time is added, so that the ring is made in the first tick of a service and
    // not again. With a processing time of 2 and ticks of 0.5, the ring appears in the first tick
    // and the fourth completes the service.
    const bool starts = _timeElapsed <= 0;
    _timeElapsed += deltaTime;
    if (starts)
        CreateTimedJobView();
    if (_timeElapsed < GetQueueModel().ProcessingTime())
        return;

    // Held by a reference of its own, as `pop_front` destroys the entry. The entity is out of the
    // queue before it hears of its exit, so the place is already free by then.
    const Ref<IQueueEntity> served = _entitiesInQueue.front();
    _entitiesInQueue.pop_front();
    served->OnQueueExit();
    MoveQueue();
    _queuesUseCases->GenerateCheckoutIncome(UniqueId());
    // Back to 0, which marks the next tick as a start. Time beyond the processing time is dropped
    // and not credited to the next in line.
    _timeElapsed = 0;
}

QueueModel& QueueController::GetQueueModel() const {
    return dynamic_cast<QueueModel&>(Model());
}

QueueView& QueueController::GetQueueView() const {
    return dynamic_cast<QueueView&>(View());
}

float QueueController::ProcessingProgress() const {
    const float total = GetQueueModel().ProcessingTime();
    // A processing time of 0 gives no progress instead of a division by zero.
    return total > 0 ? _timeElapsed / total : 0;
}

// A full queue ignores the entity without telling it. Otherwise it is added before the count is
// read, so with two waiting the newcomer walks to position 3.
void QueueController::AddToQueue(IQueueEntity& entity) {
    if (IsFull())
        return;
    _entitiesInQueue.emplace_back(&entity);
    entity.MoveTo(GetQueueView().GetQueuePosition(QueueCount()));
}

void QueueController::CreateTimedJobView() const {
    _timedJobsUseCases->ShowTimedJob(std::make_shared<QueueJobViewData>(*this));
}

void QueueController::MoveQueue() const {
    for (int i = 0; i < QueueCount(); ++i)
        if (const Ref<IQueueEntity> entity = _entitiesInQueue[i])
            entity->MoveTo(GetQueueView().GetQueuePosition(i + 1));
}

void EntryController::Describe(Type<EntryController>& type) {
    type.Base<ZoneController>();
}

void EntryController::Initialize() {
    ZoneController::Initialize();
    const std::vector<QueueController*> queues =
        Owner().GetComponentsInChildren<QueueController>(Search::IncludeInactive);
    SetQueues({queues.begin(), queues.end()});
}

void QueuesUseCases::Describe(Type<QueuesUseCases>& type) {
    type.Inject<&QueuesUseCases::_zonesSystem>();
    type.Inject<&QueuesUseCases::_flyingRewardsService>();
}

void QueuesUseCases::GenerateCheckoutIncome(std::string_view queueId) const {
    const QueueController* queue = _zonesSystem->Find<QueueController>(queueId);
    // An id that names no queue, or an income of 0 or less, sends no reward.
    if (!queue || queue->GetQueueModel().IncomeBase() <= 0)
        return;
    _flyingRewardsService->SendRewardFlyingFromUI(eResource::MONEY, queue->GetQueueModel().IncomeBase(),
                                                  Vec2(PositionOf(queue->View().CenterPoint())));
}

} // namespace Velkaro::Kelm
