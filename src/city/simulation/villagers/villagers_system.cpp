/*
 * Keeps the crowd of villagers in step with the population and drives their shared walking job. A
 * change in the population can spawn a villager from the pool, which is initialised, placed and
 * then announced. Each tick lets the villagers report their movement before the walk system moves
 * on. `Initialize` registers for resource changes, and `Dispose` undoes that after returning the
 * villagers to the pool.
 */
#include "city/simulation/villagers/villagers_system.h"

#include "city/simulation/game/city_settings.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/villagers/villager_controller.h"
#include "city/simulation/zones/slots_use_cases.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/pose.h"
#include "engine/text/pattern.h"
#include "kernel/pools/global_pool_system.h"
#include "modules/globals/globals.h"
#include "modules/resources/resources_system.h"
#include "modules/walk/unit_walk_system.h"

namespace Velkaro::Kelm {

namespace {

/// Where villagers appear while no zone is built.
constexpr Vec2Int FallbackSpawnCell{8, 21};

Vec3 RandomSpawnPoint(SlotsUseCases& slots, const GridSystem& grid) {
    const Ref<Slot> slot = slots.GetRandomSlot();
    return slot ? PositionOf(slot->GetTransform()) : grid.FromCellIndexToWorldPosition(FallbackSpawnCell);
}

} // namespace

void VillagersSystem::Describe(Type<VillagersSystem>& type) {
    type.Inject<&VillagersSystem::_eventsEmitter>();
    type.Inject<&VillagersSystem::_unitWalkSystem>();
    type.Inject<&VillagersSystem::_resourcesSystem>();
    type.Inject<&VillagersSystem::_globalsSystem>();
    type.Inject<&VillagersSystem::_globalPoolSystem>();
    type.Inject<&VillagersSystem::_gridSystem>();
    type.Inject<&VillagersSystem::_slotsUseCases>();
}

void VillagersSystem::Initialize() {
    _unitWalkSystem->Initialize(static_cast<float>(Time::Now()));
    _villagers.clear();
    _resourcesSystem->AddObserver(this);
    const int cap = _globalsSystem->GetInt(VILLAGER_MAX_AMOUNT_VARIABLE_ID);
    // A setting of 0 selects the default and so cannot be used to turn villagers off. A negative
    // one does, since even an empty list reaches it.
    _maxAmount = cap == 0 ? DEFAULT_MAX_AMOUNT : cap;
}

void VillagersSystem::Tick(float deltaTime) {
    // The loop walks the list itself, so nothing called from a villager's tick may spawn another
    // one.
    for (const Ref<VillagerController>& villager : _villagers)
        villager->Tick(deltaTime);
    // The job begun by the previous tick is ended and its events are handled before the next one
    // starts.
    _unitWalkSystem->EndJob();
    _unitWalkSystem->ProcessEvents();
    _unitWalkSystem->StartJob(deltaTime);
}

void VillagersSystem::Dispose() {
    // The list is emptied up front, so the villagers being disposed of are no longer counted.
    for (const Ref<VillagerController>& villager : std::exchange(_villagers, {})) {
        if (!villager)
            continue;
        villager->Dispose();
        _globalPoolSystem->Despawn(villager->ID());
    }
    _resourcesSystem->RemoveObserver(this);
    // The running job has to end before the walk system's data is reset.
    _unitWalkSystem->EndJob();
    _unitWalkSystem->Reset();
    _unitWalkSystem->Finish();
}

Ref<VillagerController> VillagersSystem::SpawnVillager(const Vec3& spawnPoint) {
    if (std::ssize(_villagers) >= _maxAmount)
        return nullptr;
    // The count serves as the number, so the first villager gets 0. Ids stay unique because single
    // villagers are never removed, and the pool takes the same id back on despawn.
    const std::string id = FormatPattern(VILLAGER_ID_FORMAT, _villagers.size());
    const Ref<SceneObject> original = CitySettings::Get().generalSettings.villagerTemplate;
    const Ref<VillagerController> villager = _globalPoolSystem->Spawn(original, id)->GetComponent<VillagerController>();
    villager->Initialize(id);
    // Placing counts as an arrival and sets the brain going, so it needs the initialised
    // components. The first walk is therefore requested before the villager is listed or
    // announced.
    villager->Navigator().PlaceAt(spawnPoint, Quat(1, 0, 0, 0));
    _villagers.push_back(villager);
    _eventsEmitter->OnVillagerSpawned(*villager);
    return villager;
}

Ref<VillagerController> VillagersSystem::SpawnVillagerInRandomZone() {
    return SpawnVillager(RandomSpawnPoint(*_slotsUseCases, *_gridSystem));
}

// One change adds at most one villager: if the population jumps from 3 to 8 with 3 villagers out,
// a fourth appears and the others wait for later changes. A falling population removes nobody.
void VillagersSystem::OnResourceChanged(Prototype::IResourceController& resource, double) {
    // The population can change before there is a map to walk on.
    if (ResourcesUtils::ToResource(resource.Resource()) == eResource::POPULATION &&
        resource.Amount() > std::ssize(_villagers) && _gridSystem.Get())
        SpawnVillagerInRandomZone();
}

void VillagersModuleInstaller::InstallBindings(Container& container) {
    container.Bind<Prototype::UnitWalkSystem>();
    container.Bind<VillagersSystem>().As<IVillagersSystem>();
    container.Bind<VillagersEventsEmitter>().As<IVillagersEventsEmitter>();
}

} // namespace Velkaro::Kelm
