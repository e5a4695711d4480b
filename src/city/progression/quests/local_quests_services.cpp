/*
 * Supplies the default implementations behind the quest interfaces and binds each interface to one
 * of them. The factories wrap static data in models and have the container build controllers
 * around these; the small services answer whether a group is still open and how far a statistic
 * has come. Several of the classes live in the unnamed namespace, so other files reach them only
 * through the bound interfaces.
 */
#include "city/progression/quests/local_quests_services.h"

#include "city/progression/quests/local_quests_events_emitter.h"
#include "city/progression/quests/local_quests_repository.h"
#include "city/progression/quests/local_quests_rewards_service.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {
namespace {

class LocalQuestsModelFactory final : public ILocalQuestsModelFactory {
public:
    LocalQuestGroupModel CreateQuestGroupModel(std::shared_ptr<const LocalQuestGroupStaticModel> group) override {
        return {std::move(group)};
    }
    LocalQuestModel CreateQuestModel(std::shared_ptr<const LocalQuestStaticModel> quest) override {
        return {std::move(quest)};
    }
};

class LocalQuestsControllerFactory final : public ILocalQuestsControllerFactory {
public:
    static void Describe(Type<LocalQuestsControllerFactory>& type) {
        type.Inject<&LocalQuestsControllerFactory::_container>();
    }

    std::shared_ptr<LocalQuestGroupController> CreateQuestGroupController(LocalQuestGroupModel model,
                                                                          LocalQuestControllers quests) override {
        // The container builds the derived map controller, and callers see it as a plain
        // LocalQuestGroupController. Creating it through the container, not with make_shared, is
        // what lets it receive injected services.
        return _container->Create<LocalQuestGroupMapController>(std::move(model), std::move(quests));
    }
    std::shared_ptr<LocalQuestController> CreateQuestController(LocalQuestModel model) override {
        return _container->Create<LocalQuestController>(std::move(model));
    }

private:
    Injected<Container> _container;
};

class LocalQuestGroupActiveService final : public ILocalQuestGroupActiveService {
public:
    // A group stays eligible until its prize is claimed, even when its quests have all been
    // claimed.
    bool IsActive(const ILocalQuestGroupController& group) const override { return !group.Model().hasClaimedPrize; }
};

class LocalQuestsGoalProgressService final : public ILocalQuestsGoalProgressService {
public:
    static void Describe(Type<LocalQuestsGoalProgressService>& type) {
        type.Inject<&LocalQuestsGoalProgressService::_statisticsSystem>();
    }

    double GetGoalParameterCurrentValue(const ILocalQuestController& quest) const override {
        const LocalQuestGoalStaticModel& goal = quest.Model().staticModel->goal;
        // The statistic is read as int, then float, then double, and the first non-zero reading
        // wins. With 3 from GetInt the result is 3.0 and the others are not asked; with 0 from
        // GetInt and 0.5 from GetFloat it is 0.5. If all three read zero, the result is 0.
        if (const int whole = _statisticsSystem->GetInt(goal.parameter, goal.context); whole != 0)
            return whole;
        if (const float fraction = _statisticsSystem->GetFloat(goal.parameter, goal.context); fraction != 0)
            return fraction;
        return _statisticsSystem->GetDouble(goal.parameter, goal.context);
    }

private:
    Injected<Prototype::IStatisticsSystem> _statisticsSystem;
};

} // namespace

void LocalQuestsServicesInstaller::InstallBindings(Container& container) {
    container.Bind<LocalQuestsRepository>().As<ILocalQuestsRepository>();
    container.Bind<LocalQuestsGoalProgressService>().As<ILocalQuestsGoalProgressService>();
    container.Bind<LocalQuestGroupActiveService>().As<ILocalQuestGroupActiveService>();
    container.Bind<LocalQuestsRewardsService>().As<ILocalQuestsRewardsService>();
    container.Bind<LocalQuestsEventsEmitter>().As<ILocalQuestsEventsListener>();
    container.Bind<LocalQuestsModelFactory>().As<ILocalQuestsModelFactory>();
    container.Bind<LocalQuestsControllerFactory>().As<ILocalQuestsControllerFactory>();
}

} // namespace Velkaro::Kelm
