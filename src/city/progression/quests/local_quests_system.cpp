/*
 * Holds the city's quest groups, picks the active one and reports changes to the events listener.
 * Initialize builds controllers from the repository, LoadQuests then lays saved state over them by
 * id, and each RefreshQuestGroups chooses the first eligible group again. The groups and the id
 * index share the same quest controllers, so a change made through one is seen through the other.
 * Loading before Initialize finds no groups to fill.
 */
#include "city/progression/quests/local_quests_system.h"

#include "city/progression/quests/local_quests_repository.h"
#include "city/progression/quests/local_quests_services.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {
namespace {

class LocalQuestsSystem final : public ILocalQuestsSystem {
public:
    static void Describe(Type<LocalQuestsSystem>& type);

    const LocalQuestGroupControllers& ActiveQuestGroups() const override { return _activeQuestGroups; }
    const LocalQuestGroupControllers& QuestGroups() const override { return _questGroups; }
    bool HasClaimedAllQuests() const override;

    void Initialize() override;
    void Dispose() override;
    void RefreshQuestGroups() override;
    void RefreshQuests() override;

    ILocalQuestGroupController* GetActiveQuestGroup() const override;
    ILocalQuestController* FindQuest(const std::string& id) const override;
    ILocalQuestGroupController* FindQuestGroup(const std::string& id) const override;

    void LoadQuests(const std::optional<LocalQuestsSystemSaveModel>& saved) override;
    LocalQuestsSystemSaveModel SaveQuests() const override;

private:
    LocalQuestGroupController* GroupWithId(const std::string& id) const;

    Injected<ILocalQuestsRepository> _repository;
    Injected<ILocalQuestsModelFactory> _modelFactory;
    Injected<ILocalQuestsControllerFactory> _controllerFactory;
    Injected<ILocalQuestGroupActiveService> _questGroupActiveService;
    Injected<ILocalQuestsEventsListener> _eventsListener;
    LocalQuestGroupControllers _questGroups;
    OrderedMap<std::string, std::shared_ptr<LocalQuestController>> _quests;
    LocalQuestGroupControllers _activeQuestGroups;
    bool _isInitialized = false;
    /// The regions are loaded after the quests, so the prizes have to wait for the first refresh.
    bool _hasPrizesToRestore = false;
};

void LocalQuestsSystem::Describe(Type<LocalQuestsSystem>& type) {
    type.Inject<&LocalQuestsSystem::_repository>();
    type.Inject<&LocalQuestsSystem::_modelFactory>();
    type.Inject<&LocalQuestsSystem::_controllerFactory>();
    type.Inject<&LocalQuestsSystem::_questGroupActiveService>();
    type.Inject<&LocalQuestsSystem::_eventsListener>();
}

bool LocalQuestsSystem::HasClaimedAllQuests() const {
    // all_of is true for an empty range, so the empty check is what makes this false before
    // Initialize.
    return !_questGroups.empty() && std::ranges::all_of(_questGroups, &LocalQuestGroupController::AllQuestsClaimed);
}

void LocalQuestsSystem::Initialize() {
    // A second call would append the groups again.
    if (_isInitialized)
        return;
    for (const auto& group : _repository->LocalQuestGroups()) {
        LocalQuestControllers quests;
        for (const auto& quest : group->quests) {
            quests.push_back(_controllerFactory->CreateQuestController(_modelFactory->CreateQuestModel(quest)));
            // If two quests share an id, the later one takes the entry, though both stay in their
            // groups.
            _quests[quest->id] = quests.back();
        }
        _questGroups.push_back(_controllerFactory->CreateQuestGroupController(
            _modelFactory->CreateQuestGroupModel(group), std::move(quests)));
    }
    _isInitialized = true;
}

void LocalQuestsSystem::Dispose() {
    _activeQuestGroups.clear();
    _questGroups.clear();
    _quests.clear();
    // Lets Initialize build the groups anew, and keeps failed lookups out of the log until then.
    _isInitialized = false;
}

void LocalQuestsSystem::RefreshQuestGroups() {
    // The flag is cleared as it is read, so one load restores prizes once, and this runs before
    // the active group is chosen.
    if (std::exchange(_hasPrizesToRestore, false))
        for (const auto& group : _questGroups)
            group->RestoreCompletionRewards();

    // The old list is kept in a local so that it can be compared with the new one and its groups
    // stay alive until they are deactivated.
    const LocalQuestGroupControllers previous = std::exchange(_activeQuestGroups, {});
    const auto active = std::ranges::find_if(
        _questGroups, [this](const auto& group) { return _questGroupActiveService->IsActive(*group); });
    if (active != _questGroups.end()) {
        // The group is stored before its refresh, so GetActiveQuestGroup already returns it to
        // code that runs inside Refresh.
        _activeQuestGroups.push_back(*active);
        (*active)->Refresh();
        // The lists compare by shared pointer, so refreshing the same group again reports no
        // activation.
        if (previous != _activeQuestGroups)
            _eventsListener->OnQuestGroupActivated(**active);
    }
    // When group A is claimed and B follows, previous is {A} and the active list {B}: B is
    // refreshed and announced first, then A is deactivated and announced. With no group left
    // GetActiveQuestGroup gives null, so A is still deactivated.
    for (const auto& group : previous) {
        if (group.get() == GetActiveQuestGroup())
            continue;
        group->Deactivate();
        _eventsListener->OnQuestGroupDeactivated(*group);
    }
}

void LocalQuestsSystem::RefreshQuests() {
    if (ILocalQuestGroupController* group = GetActiveQuestGroup())
        group->RefreshQuests();
}

ILocalQuestGroupController* LocalQuestsSystem::GetActiveQuestGroup() const {
    return _activeQuestGroups.empty() ? nullptr : _activeQuestGroups.front().get();
}

ILocalQuestController* LocalQuestsSystem::FindQuest(const std::string& id) const {
    LocalQuestController* quest = ValueOr(_quests, id).get();
    // Before Initialize a miss is expected, so it is not logged.
    if (!quest && _isInitialized)
        Log::Error("could not find quest with id = {}", id);
    return quest;
}

ILocalQuestGroupController* LocalQuestsSystem::FindQuestGroup(const std::string& id) const {
    LocalQuestGroupController* group = GroupWithId(id);
    if (!group && _isInitialized)
        Log::Error("could not find quest group with id = {}", id);
    return group;
}

void LocalQuestsSystem::LoadQuests(const std::optional<LocalQuestsSystemSaveModel>& saved) {
    if (!saved)
        return;
    // Saved groups whose id no longer exists are ignored, and groups without a saved entry keep
    // their current state.
    for (const LocalQuestGroupSaveModel& savedGroup : saved->questGroups)
        if (LocalQuestGroupController* group = GroupWithId(savedGroup.id))
            group->Load(savedGroup);
    _hasPrizesToRestore = true;
}

LocalQuestsSystemSaveModel LocalQuestsSystem::SaveQuests() const {
    LocalQuestsSystemSaveModel saved;
    // Groups are saved whether active or not, in repository order.
    for (const auto& group : _questGroups)
        saved.questGroups.push_back(group->Save());
    return saved;
}

LocalQuestGroupController* LocalQuestsSystem::GroupWithId(const std::string& id) const {
    const auto found =
        std::ranges::find_if(_questGroups, [&](const auto& group) { return group->Model().staticModel->id == id; });
    return found == _questGroups.end() ? nullptr : found->get();
}

} // namespace

void LocalQuestsModuleInstaller::InstallBindings(Container& container) {
    container.Bind<LocalQuestsSystem>().As<ILocalQuestsSystem>();
    LocalQuestsServicesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Kelm
