/*
 * Fills a level's scene from its map file and then spawns what belongs in it. LevelsGridService
 * writes the saved terrain, decorations, regions, goals and dialogs into objects that the scene
 * already holds. LevelsSpawnService waits for the level-loaded event and looks up the region
 * elements in the scene, to create the player, pickups, ammo points, traps and triggers from them.
 * The regions must therefore be in the scene before Spawn runs. Despawn takes the spawned things
 * away again, using the dialogs controller and the ammo ids that Spawn remembered.
 */
#include "survival/world/spawning/level_spawning.h"

#include "engine/assets/asset.h"
#include "engine/assets/assets.h"
#include "engine/container/container.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/crypto/hashes.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/characters/talk/character_talk.h"
#include "survival/characters/weapons/ammunition.h"
#include "survival/economy/consumables/consumable_pickups.h"
#include "survival/economy/consumables/consumables_use_cases.h"
#include "survival/economy/deposits/deposits_ports.h"
#include "survival/economy/sensors/sensor_module.h"
#include "survival/economy/sensors/sensor_ports.h"
#include "survival/economy/traps/trap_behaviours.h"
#include "survival/economy/traps/traps_ports.h"
#include "survival/economy/triggers/triggers_system.h"
#include "survival/world/components/components_system.h"
#include "survival/world/decorations/decoration_elements.h"
#include "survival/world/dialogs/dialogs_controller.h"
#include "survival/world/events/events_service.h"
#include "survival/world/goals/goals.h"
#include "survival/world/grid/map_height.h"
#include "survival/world/map/level_map_file.h"
#include "survival/world/regions/region_elements.h"
#include "survival/world/terrain/terrain_layer.h"
#include "survival/world/tutorials/tutorial_ports.h"

#include <fmt/format.h>

namespace Velkaro::Drovane {

void LevelsGridService::Describe(Type<LevelsGridService>& type) {
    type.Inject<&LevelsGridService::_container>();
    type.InjectOptional<&LevelsGridService::_sensorUseCases>();
}

void LevelsGridService::DespawnMapInPlay() {
    for (MapHeight* height : MapHeight::InLoadedScenes())
        height->Clear();
}

void LevelsGridService::Instantiate(int level) {
    const std::shared_ptr<TextAsset> file =
        Assets::TryLoad<TextAsset>(GridSerialization::GetFilePathWithoutResources(level));
    std::optional<LevelSerializationModel> model;
    // The file may be null here. When no model can be read, the method ends before it has changed
    // the scene.
    if (!GridSerialization::LoadForPlayMode(file.get(), model))
        return;
    const std::vector<MapHeight*> heights = MapHeight::InLoadedScenes();
    for (const MapHeightSerializationModel& heightModel : model->heights) {
        const auto found = std::find_if(heights.begin(), heights.end(),
                                        [&](MapHeight* height) { return height->Height() == heightModel.height; });
        // A height that the scene lacks costs only its own layers: it is logged and the next one
        // is read.
        if (found == heights.end()) {
            Log::Error("No GridLevel found for level {}", heightModel.height);
            continue;
        }
        MapHeight& height = **found;
        if (TerrainLayer* terrain = height.GetTerrainLayer())
            terrain->Deserialize(heightModel.terrains);
        if (DecorationsWorldLayer* decorations = height.DecorationsLayer())
            decorations->Deserialize(heightModel.decorations);
        if (RegionsWorldLayer* regions = height.RegionsLayer()) {
            regions->Deserialize(heightModel.regions);
            // Elements that come from the file need their dependencies from the container, which
            // is why this follows Deserialize; empty entries are passed over.
            for (const auto& entry : regions->Data())
                if (entry.element)
                    _container->InjectTree(entry.element->Owner());
        }
    }
    if (GoalsGroup* goals = Scenes::FindComponent<GoalsGroup>()) {
        for (const GoalSerializationModel& goal : model->goals)
            goals->AddGoal({.Type = static_cast<int>(goal.type),
                            .TargetId = goal.targetId,
                            .TargetAmount = goal.targetAmount,
                            .HasRequirements = goal.requiresOtherGoals,
                            .RequirementGoalIndexes = goal.requiredGoalsNumbers,
                            .OverrideDescription = goal.overrideDescription,
                            .CustomDescription = goal.customDescription});
        goals->TimeLimit = model->timeLimit;
    }
    if (DialogsController* dialogs = Scenes::FindComponent<DialogsController>())
        dialogs->data = model->dialogs;
    // Comes last, so that the search sees the scene with the regions already in it.
    if (_sensorUseCases)
        _sensorUseCases->RegisterSensorsInScene();
}

namespace {

/// The speech bubble that the character's object carries, if any.
CharacterTalk* TalkOf(const ICharacterController& character) {
    // Spawn and Despawn both search here, so the talker taken off the dialogs is found the same
    // way as the one put on.
    return character.GetTransform(ICharacterPositions::ROOT).Owner().GetComponentInChildren<CharacterTalk>();
}

} // namespace

// Only the event bus is required, since it starts Spawn. The others may be missing, and each is
// tested before use, so a new call to one needs its own test.
void LevelsSpawnService::Describe(Type<LevelsSpawnService>& type) {
    type.Inject<&LevelsSpawnService::_events>();
    type.InjectOptional<&LevelsSpawnService::_componentsSystem>();
    type.InjectOptional<&LevelsSpawnService::_charactersSystem>();
    type.InjectOptional<&LevelsSpawnService::_depositSystem>();
    type.InjectOptional<&LevelsSpawnService::_consumablesUseCases>();
    type.InjectOptional<&LevelsSpawnService::_sensorsSystem>();
    type.InjectOptional<&LevelsSpawnService::_trapsSystem>();
    type.InjectOptional<&LevelsSpawnService::_triggersUseCases>();
    type.InjectOptional<&LevelsSpawnService::_tutorialSystem>();
    type.AfterInject<&LevelsSpawnService::OnInjected>();
}

void LevelsSpawnService::OnInjected() {
    // A second injection would otherwise subscribe twice, and one loaded level would spawn
    // everything double.
    if (_isSubscribed)
        return;
    _events->Subscribe(GameplayEvents::LEVEL_LOADED, {this, &LevelsSpawnService::OnLevelLoaded});
    _isSubscribed = true;
}

// The bus outlives the game scene: a restart would otherwise call a dead service.
LevelsSpawnService::~LevelsSpawnService() {
    if (EventsService* events = _events.Get())
        events->UnsubscribeAll(*this);
}

void LevelsSpawnService::OnLevelLoaded(const std::any&) {
    Spawn();
}

void LevelsSpawnService::Spawn() {
    // Looked up before the player, whose talker is registered with it; Despawn relies on the same
    // pointer.
    _dialogsController = Scenes::FindComponent<DialogsController>();
    // Without a start region no player is created at all.
    if (const PlayerSpawnRegionWorldElement* start = Scenes::FindComponent<PlayerSpawnRegionWorldElement>())
        if (_charactersSystem)
            if (const std::shared_ptr<ICharacterController> player = _charactersSystem->Create("PLAYER")) {
                if (ICharacterNavigator* navigator = player->Navigator())
                    navigator->PlaceAt(start->GetTransform().Position(), start->GetTransform().Rotation());
                if (CharacterTalk* talk = TalkOf(*player); talk && _dialogsController)
                    _dialogsController->RegisterTalker(*talk);
            }
    if (_consumablesUseCases)
        for (const ResourcesRegionWorldElement* region : Scenes::FindComponents<ResourcesRegionWorldElement>()) {
            // One entry per unit: an Amount of 3 gives three pickups at the region's position. A
            // negative Amount becomes 0 first, as -2 cast to size_t would ask for a gigantic list.
            const std::vector<eConsumable> pickups(static_cast<std::size_t>(std::max(region->Amount, 0)),
                                                   ConsumableTypes::ToConsumable(region->Resource));
            _consumablesUseCases->SpawnMultipleConsumables(pickups, region->GetTransform().Position());
        }
    SpawnAmmoReloadPoints();
    if (ConsumablesSpawner* spawner = Scenes::FindComponent<ConsumablesSpawner>())
        spawner->Spawn();
    SpawnTraps();
    if (_triggersUseCases)
        for (const TriggerRegionWorldElement* region : Scenes::FindComponents<TriggerRegionWorldElement>())
            _triggersUseCases->SpawnTrigger(*region);
    if (_tutorialSystem) {
        // Runs last, so that the check meets a level with its player, pickups, traps and triggers
        // already spawned.
        _tutorialSystem->CheckTutorials(false);
        _tutorialSystem->SubscribeToEvents();
    }
}

void LevelsSpawnService::Despawn() {
    // Goes first, so that the removals below take place after the tutorials have let go of the
    // events.
    if (_tutorialSystem)
        _tutorialSystem->UnsubscribeToEvents();
    if (_triggersUseCases)
        _triggersUseCases->DespawnAllTriggers();
    if (_charactersSystem) {
        // The talker is reached through the player, so it has to be unregistered before
        // DespawnAll.
        if (const std::shared_ptr<ICharacterController> player = _charactersSystem->GetPlayerCharacter())
            if (CharacterTalk* talk = TalkOf(*player); talk && _dialogsController)
                _dialogsController->UnregisterTalker(*talk);
        _charactersSystem->DespawnAll();
    }
    if (_consumablesUseCases)
        _consumablesUseCases->DespawnAllConsumables();
    if (_depositSystem) {
        // The ids are copied before RemoveAll, because the pooled objects are given back by id
        // after the deposits are gone.
        std::vector<std::string> ids;
        for (const auto& [id, deposit] : _depositSystem->Deposits())
            ids.push_back(id);
        _depositSystem->RemoveAll();
        if (_componentsSystem)
            for (const std::string& id : ids)
                _componentsSystem->DespawnTemplateWithPool(id);
    }
    if (_sensorsSystem)
        _sensorsSystem->DestroyAllSensors();
    if (_trapsSystem)
        _trapsSystem->DespawnViews();
    if (_componentsSystem)
        for (const std::string& id : _ammoReloadIds)
            _componentsSystem->DespawnTemplateWithPool(id);
    // Starts the fallback numbering in SpawnAmmoReloadPoints at 001 again and keeps the next
    // Despawn from giving back the same ids.
    _ammoReloadIds.clear();
}

void LevelsSpawnService::SpawnTraps() {
    const std::vector<TrapRegionWorldElement*> regions = Scenes::FindComponents<TrapRegionWorldElement>();
    // A level without trap regions leaves here, so it needs no trap settings.
    if (regions.empty() || !_trapsSystem || !_componentsSystem)
        return;
    const std::shared_ptr<TrapsSpawnSettings> settings = TrapsSpawnSettings::GetSettings();
    for (TrapRegionWorldElement* region : regions) {
        SpawnableTrapBehaviour* original = settings ? settings->GetTemplate(region->trapType) : nullptr;
        // Missing settings end here too, as original is then null. The error leaves Spawn as well,
        // so the triggers and tutorials that follow are not reached.
        if (!original)
            throw Error("no trap template is of the type {}", EnumName(region->trapType));
        const Ref<SceneObject> trap = _componentsSystem->InstantiateTemplate(original->Owner());
        trap->GetTransform().SetPosition(region->GetTransform().Position());
        // Traps get one fixed rotation whatever the region's own, unlike the ammo points.
        trap->GetTransform().SetRotation(Quat(1, 0, 0, 0));
        if (ITrapView* view = trap->GetComponent<ITrapView>())
            _trapsSystem->Register(NewUuid(), *view);
    }
}

void LevelsSpawnService::SpawnAmmoReloadPoints() {
    const std::shared_ptr<DepositSpawnSettings> settings = DepositSpawnSettings::GetSettings();
    // Missing settings or a missing template just mean no ammo points, whereas a missing trap
    // template throws.
    if (!_componentsSystem || !settings || !settings->GetAmmoTemplate())
        return;
    for (const AmmoRegionWorldElement* region : Scenes::FindComponents<AmmoRegionWorldElement>()) {
        // Without a deposit system the number comes from the points made so far: none gives
        // deposit_ammoreload_001, two give deposit_ammoreload_003. A point that could not be made
        // is not counted, so its number is tried again for the next region.
        const std::string id = _depositSystem ? _depositSystem->GetNextAvailableID("ammoreload")
                                              : fmt::format("deposit_ammoreload_{:03}", _ammoReloadIds.size() + 1);
        const Ref<SceneObject> point = _componentsSystem->InstantiateTemplateWithPool(*settings->GetAmmoTemplate(), id);
        if (!point)
            continue;
        _ammoReloadIds.push_back(id);
        point->GetTransform().SetPosition(region->GetTransform().Position());
        point->GetTransform().SetRotation(region->GetTransform().Rotation());
        if (AmmoReloadBehaviour* reload = point->GetComponent<AmmoReloadBehaviour>())
            reload->Set(id);
    }
}

Routine LevelsSpawnService::PlaceAtEndOfFrame(ICharacterNavigator& navigator, Vec3 position, Quat rotation) {
    // Position and rotation are copied into the routine and outlast the caller's own; the
    // navigator is a reference and must still exist when the frame ends.
    co_await EndOfFrame();
    navigator.PlaceAt(position, rotation);
}

// These keys keep the leading underscore, unlike those of RandomTimeTrigger.
void DepositSpawnSettings::Describe(Type<DepositSpawnSettings>& type) {
    type.Field<&DepositSpawnSettings::_depositTemplate>("_depositTemplate");
    type.Field<&DepositSpawnSettings::_ammoTemplate>("_ammoTemplate");
}

} // namespace Velkaro::Drovane
