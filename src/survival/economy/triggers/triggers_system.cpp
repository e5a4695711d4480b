/*
 * Keeps the interaction triggers of the running level, spawns them from pooled templates, pays for
 * them and ties them to goals. A spawn picks a template by type, takes a pooled object, fills it
 * with its data, registers it under a fresh id and then locks or unlocks it by its goal. From
 * there the system ticks what is registered and checks the locks again when the level is ready.
 * The system's map and the use cases' id list are separate records of the same triggers, so taking
 * one down has to clear both.
 */
#include "survival/economy/triggers/triggers_system.h"

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/crypto/hashes.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "modules/resources/resources_system.h"
#include "survival/economy/consumables/consumables_ports.h"
#include "survival/economy/consumables/consumables_settings.h"
#include "survival/economy/triggers/trigger_behaviour.h"
#include "survival/world/components/components_system.h"
#include "survival/world/events/events_service.h"
#include "survival/world/goals/goals.h"
#include "survival/world/goals/goals_ports.h"
#include "survival/world/regions/region_elements.h"

#include <algorithm>
#include <fmt/format.h>

namespace Velkaro::Drovane {

// The system.

void TriggersSystem::Describe(Type<TriggersSystem>& type) {
    type.Inject<&TriggersSystem::_goalsService>();
    type.Inject<&TriggersSystem::_events>();
}

// The bus outlives the game scene.
TriggersSystem::~TriggersSystem() {
    // Drops whatever this object still has on the bus, even if Dispose was never called; without a
    // bus there is nothing to undo.
    if (EventsService* events = _events.Get())
        events->UnsubscribeAll(*this);
}

void TriggersSystem::Initialize() {
    // Starts from an empty map, so a second call forgets the triggers of the level before. Until
    // this has run, Register, Remove and the refresh of all triggers do nothing.
    _triggers.emplace();
    _events->Subscribe(GameplayEvents::LEVEL_READY, {this, &TriggersSystem::OnLevelReady});
}

void TriggersSystem::Dispose() {
    // An empty optional marks the system as stopped: a later Tick returns at once and Find gives
    // null.
    _triggers.reset();
    _events->Unsubscribe(GameplayEvents::LEVEL_READY, {this, &TriggersSystem::OnLevelReady});
}

void TriggersSystem::OnLevelReady(const std::any&) {
    RefreshTriggers();
}

void TriggersSystem::Tick(float deltaTime) {
    if (!_triggers)
        return;
    // A copy: a trigger that finishes leaves the map. The list keeps its room from one frame to the next.
    std::vector<Ref<TriggerBehaviour>> ticking = std::move(_ticking);
    // Clearing a moved-from vector brings it to a known empty state before it is filled.
    ticking.clear();
    for (const auto& [id, trigger] : *_triggers)
        ticking.push_back(trigger);
    // Each entry is tested at its own turn, since the tick of an earlier trigger may have taken a
    // later one away.
    for (const Ref<TriggerBehaviour>& trigger : ticking)
        if (trigger)
            trigger->Tick(deltaTime);
    ticking.clear();
    _ticking = std::move(ticking);
}

void TriggersSystem::Register(TriggerBehaviour& trigger) {
    if (_triggers && !_triggers->count(trigger.Id()))
        (*_triggers)[trigger.Id()] = &trigger;
}

void TriggersSystem::Remove(const std::string& id) {
    if (_triggers)
        _triggers->erase(id);
}

void TriggersSystem::RefreshTriggers() {
    if (!_triggers)
        return;
    // Toggling a trigger runs code outside this class, so the loop walks a copy that stays valid
    // if the map changes meanwhile.
    const auto triggers = *_triggers;
    for (const auto& [id, trigger] : triggers)
        if (trigger)
            RefreshTrigger(*trigger);
}

void TriggersSystem::RefreshTrigger(TriggerBehaviour& trigger) {
    trigger.ToggleActivation(!_goalsService->IsLockedByGoal(trigger));
}

TriggerBehaviour* TriggersSystem::Find(const std::string& id) const {
    return _triggers ? Engine::ValueOr(*_triggers, id).Get() : nullptr;
}

// The services.

void TriggersResourcesService::Describe(Type<TriggersResourcesService>& type) {
    type.Inject<&TriggersResourcesService::_resourcesSystem>();
    type.InjectOptional<&TriggersResourcesService::_consumablesUseCases>();
    type.InjectOptional<&TriggersResourcesService::_consumablesRepository>();
}

double TriggersResourcesService::GetResource(eResource resource) const {
    // Resources are found by the name of their enum value, so a controller's id has to match that
    // name exactly.
    const Ref<Prototype::IResourceController> controller = _resourcesSystem->Find(EnumName(resource));
    return controller ? controller->Amount() : 0;
}

bool TriggersResourcesService::TrySubstractResource(eResource resource, double amount) {
    const Ref<Prototype::IResourceController> controller = _resourcesSystem->Find(EnumName(resource));
    if (!controller || !controller->HasEnough(amount))
        return false;
    controller->Spend(amount);
    return true;
}

// The amount held is read through the use cases, but the spending goes to the resource named in
// the consumable's record. Every check comes before Spend, so a false result leaves the store
// untouched. Both consumable services are optional, and without either of them the payment is
// refused.
bool TriggersResourcesService::TrySubstractConsumable(eConsumable consumable, double amount) {
    if (!_consumablesUseCases || !_consumablesRepository ||
        _consumablesUseCases->GetConsumableAmount(consumable) < amount)
        return false;
    const std::shared_ptr<const ConsumableStaticModel> record = _consumablesRepository->GetStaticModel(consumable);
    if (!record)
        return false;
    const Ref<Prototype::IResourceController> controller = _resourcesSystem->Find(record->ResourceId());
    if (!controller)
        return false;
    controller->Spend(amount);
    return true;
}

void TriggersGoalsService::Describe(Type<TriggersGoalsService>& type) {
    type.Inject<&TriggersGoalsService::_goalsService>();
}

bool TriggersGoalsService::IsLockedByGoal(const TriggerBehaviour& trigger) const {
    const GoalsGroup* group = _goalsService->CurrentGoalsGroup();
    if (!group || !trigger.Model().requiresActiveGoal)
        return false;
    // Goal numbers count from 1 and indexes from 0: number 3 looks up index 2. That trigger is
    // locked until the third goal becomes active, opens while it is active, and locks again once
    // it is completed.
    const int index = trigger.Model().requiredGoalNumber - 1;
    const Goal* goal = group->GetGoal(index);
    if (!goal)
        return false;
    return goal->IsCompleted() || !group->IsGoalActive(index);
}

void TriggersEventsEmitter::Describe(Type<TriggersEventsEmitter>& type) {
    type.Inject<&TriggersEventsEmitter::_goalsService>();
}

void TriggersEventsEmitter::OnTriggerCompleted(TriggerBehaviour& trigger) {
    // The linked thing is passed along as it stands, null when the trigger was linked to nothing.
    _goalsService->RegisterTriggerCompleted(trigger, trigger.LinkedTriggerable());
}

// The use cases.

void TriggersUseCases::Describe(Type<TriggersUseCases>& type) {
    type.Inject<&TriggersUseCases::_componentsSystem>();
    type.Inject<&TriggersUseCases::_triggersSystem>();
}

void TriggersUseCases::SpawnTrigger(const TriggerRegionWorldElement& region) {
    SpawnTrigger(region.triggerType, region.model, region.GetTransform().Position());
}

TriggerBehaviour* TriggersUseCases::SpawnTrigger(eTriggerType type, const TriggerModel& model, Vec3 position) {
    return Spawn(type, model, position, std::nullopt);
}

TriggerBehaviour* TriggersUseCases::SpawnTrigger(eTriggerType type, const TriggerModel& model, Vec3 position,
                                                 int characterId) {
    return Spawn(type, model, position, characterId);
}

// Shared by all the SpawnTrigger overloads; a character id selects the link to that character's
// body instead of to a decoration. Returns null when there is no template, no pooled object or no
// trigger component on it.
TriggerBehaviour* TriggersUseCases::Spawn(eTriggerType type, const TriggerModel& model, Vec3 position,
                                          std::optional<int> characterId) {
    if (!_ids)
        _ids.emplace();
    const std::shared_ptr<TriggersSettings> settings = TriggersSettings::GetSettings();
    TriggerBehaviour* original = settings ? settings->Get(type) : nullptr;
    if (!original)
        return nullptr;
    // The UUID keeps ids apart when several triggers of one type are alive, which matters because
    // pool, map and id list all use the id as key.
    const std::string id = fmt::format("Trigger - {} - {}", EnumName(type), Engine::NewUuid());
    const Ref<Engine::SceneObject> object = _componentsSystem->InstantiateTemplateWithPool(original->Owner(), id);
    if (!object)
        return nullptr;
    // A pooled object may still stand where its last use left it, so position and rotation are
    // both set anew.
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(Quat(1, 0, 0, 0));
    object->SetName(id);
    _ids->push_back(id);
    TriggerBehaviour* trigger = object->GetComponent<TriggerBehaviour>();
    if (!trigger)
        return nullptr;
    // The order matters: Initialize wipes the earlier use, SetData brings the id and model,
    // Register files the trigger under that id, and the refresh reads the model to decide the
    // lock.
    trigger->Initialize();
    if (characterId)
        trigger->SetData(id, type, model, *characterId);
    else
        trigger->SetData(id, type, model);
    _triggersSystem->Register(*trigger);
    _triggersSystem->RefreshTrigger(*trigger);
    return trigger;
}

void TriggersUseCases::DespawnTrigger(const std::string& id) {
    _componentsSystem->DespawnTemplateWithPool(id);
    if (_ids)
        std::erase(*_ids, id);
    _triggersSystem->Remove(id);
}

void TriggersUseCases::DespawnAllTriggers() {
    if (_ids) {
        // Despawning can lead back into code that edits the id list, so the loop runs over a copy.
        const std::vector<std::string> ids = *_ids;
        for (const std::string& id : ids) {
            _componentsSystem->DespawnTemplateWithPool(id);
            _triggersSystem->Remove(id);
        }
    }
    _ids.emplace();
}

const std::vector<std::string>& TriggersUseCases::Ids() const {
    // Gives callers a valid reference to an empty list before the first spawn.
    static const std::vector<std::string> none;
    return _ids ? *_ids : none;
}

// The settings.

void TriggersSettings::Describe(Type<TriggersSettings>& type) {
    type.Field<&TriggersSettings::_triggers>("_triggers");
}

TriggerBehaviour* TriggersSettings::Get(eTriggerType type) {
    // Filled on the first lookup and kept, so later edits to the template list go unseen once an
    // entry is cached. When two templates declare the same type, emplace keeps the first.
    if (_cache.empty())
        for (const Ref<TriggerBehaviour>& trigger : _triggers)
            if (trigger)
                _cache.emplace(trigger->TriggerType(), trigger.Get());
    const eTriggerType wanted = type == eTriggerType::Corpse ? eTriggerType::Loot : type;
    const auto found = _cache.find(wanted);
    if (found == _cache.end()) {
        Log::Error("No template for a TriggerBehaviour of type {} was found in TriggersSettings; nothing is returned",
                   EnumName(type));
        return nullptr;
    }
    return found->second;
}

// The installers.

void TriggersDomainInstaller::InstallBindings(Container& container) {
    container.Bind<TriggersSystem>().As<ITriggersSystem>();
}

void TriggersServicesInstaller::InstallBindings(Container& container) {
    container.Bind<TriggersResourcesService>().As<ITriggersResourcesService>();
    container.Bind<TriggersGoalsService>().As<ITriggersGoalsService>();
    container.Bind<TriggersEventsEmitter>().As<ITriggersEventsEmitter>();
}

void TriggersUseCasesInstaller::InstallBindings(Container& container) {
    container.Bind<TriggersUseCases>();
}

// Covers the whole module by running the other three installers on the same container.
void TriggersModuleInstaller::InstallBindings(Container& container) {
    TriggersDomainInstaller().InstallBindings(container);
    TriggersServicesInstaller().InstallBindings(container);
    TriggersUseCasesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Drovane
