/*
 * Builds, saves and runs the regions of a survival map. Loading goes from Deserialize through Add,
 * which clones the template RegionsSettings holds for the kind, to ApplyKindData, which puts the
 * record's fields on the clone; Serialize goes back through RecordOf. During play, enemy regions
 * wait for a named event to spawn their groups, and event regions publish one when the player
 * crosses them. A kind with data of its own therefore needs a template and matching branches in
 * both ApplyKindData and RecordOf.
 */
#include "survival/world/regions/region_elements.h"

#include "engine/core/error.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "survival/characters/brains/base_brain.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/characters/enemies/enemies.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/sensors/sensor_behaviour.h"
#include "survival/world/decorations/decoration_elements.h"
#include "survival/world/events/events_service.h"
#include "survival/world/goals/goals.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace Velkaro::Drovane {

void RegionWorldElement::Describe(Engine::Type<RegionWorldElement>& type) {
    type.Base<WorldElement<eRegionType>>();
    type.Field<&RegionWorldElement::type>("type");
}

void PlayerSpawnRegionWorldElement::Describe(Engine::Type<PlayerSpawnRegionWorldElement>& type) {
    type.Base<RegionWorldElement>();
}

void EnemySpawnRegionWorldElement::EnemySetup::Describe(Engine::Type<EnemySetup>& type) {
    type.Field<&EnemySetup::Type>("Type");
    type.Field<&EnemySetup::Amount>("Amount");
}

void EnemySpawnRegionWorldElement::Describe(Engine::Type<EnemySpawnRegionWorldElement>& type) {
    type.Base<RegionWorldElement>();
    type.Field<&EnemySpawnRegionWorldElement::eventToSpawn>("eventToSpawn");
    type.Field<&EnemySpawnRegionWorldElement::EnemiesToSpawn>("EnemiesToSpawn");
    type.Inject<&EnemySpawnRegionWorldElement::_events>();
    type.InjectOptional<&EnemySpawnRegionWorldElement::_enemiesUseCases>();
}

// The event name is read here, so `eventToSpawn` has to be set before the first frame, as
// ApplyKindData does on loading. Changing it later does not move the subscription.
void EnemySpawnRegionWorldElement::OnFirstFrame() {
    _events->Subscribe(eventToSpawn, {this, &EnemySpawnRegionWorldElement::OnSpawnEvent});
}

// Takes back the subscription, which points at this object and must not outlive it. The check
// allows for an element destroyed before the service was injected.
void EnemySpawnRegionWorldElement::OnDestroy() {
    if (_events)
        _events->UnsubscribeAll(*this);
}

// No flag records that the enemies have come: an event published twice spawns the whole set twice.
void EnemySpawnRegionWorldElement::OnSpawnEvent(const std::any&) {
    SpawnEnemies();
}

// Positions are worked out once for the sum of all groups, and `index` runs on across them, so the
// groups share one scatter. Groups of 2 and 3 make five offsets: the first group takes 0 and 1,
// the second 2 to 4.
void EnemySpawnRegionWorldElement::SpawnEnemies() {
    std::uint64_t total = 0;
    for (const EnemySetup& group : EnemiesToSpawn)
        total += group.Amount;
    const std::vector<Vec3> offsets = CalculatePositions(static_cast<int>(total), 1);
    // Only enemies of an event other than the load event get the spawn animation and the brain
    // call in SpawnEnemy. The literal must match the default that ApplyKindData gives to an empty
    // name.
    const bool late = eventToSpawn != "LEVEL_LOADED";
    std::size_t index = 0;
    for (const EnemySetup& group : EnemiesToSpawn)
        for (std::uint32_t i = 0; i < group.Amount; ++i, ++index)
            SpawnEnemy(group.Type, index < offsets.size() ? offsets[index] : Vec3(0), late);
}

void EnemySpawnRegionWorldElement::SpawnEnemy(eEnemyType type, const Vec3& offset, bool late) {
    // A map built without the enemies module has no one to call.
    if (!_enemiesUseCases)
        return;
    const std::shared_ptr<EnemyCharacter> enemy = _enemiesUseCases->SpawnEnemyAt(type, *this);
    if (!enemy)
        throw Error("{} finds no template for the enemy type {}", Owner().Name(), EnumName(type));
    // The offset is added as it is, so the region's rotation and scale do not change the scatter.
    // An enemy without a navigator stays where the use case put it.
    if (ICharacterNavigator* navigator = enemy->Navigator())
        navigator->PlaceAt(GetTransform().Position() + offset, AngleAxis(Engine::Random().Range(0.f, 360.f), AxisUp));
    if (!late)
        return;
    if (ICharacterAnimations* animations = enemy->Animations())
        animations->PlaySpawnAnimation();
    if (auto* brain = dynamic_cast<BaseBrain*>(enemy->Brain()))
        brain->OnTargetDetected(false);
}

// Scatters `count` offsets, with y at 0, in a circle of radius `range`. Points come first from a
// shuffled, jittered grid, which keeps them further apart than pure chance, then from random draws
// for those still missing. Zero or less gives an empty list, and one gives the exact centre.
std::vector<Vec3> EnemySpawnRegionWorldElement::CalculatePositions(int count, float range) {
    std::vector<Vec3> offsets;
    if (count <= 0)
        return offsets;
    if (count == 1)
        return {Vec3(0)};
    // A circle fills pi/4 of its bounding square, so about count * 4 / pi cells are needed for
    // enough to fall inside. For 5 that is 6.37, whose root 2.52 rounds up to 3: nine cells, each
    // 0.67 wide at range 1.
    const int grid =
        std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count) * 4 / std::numbers::pi))));
    const float cell = 2 * range / static_cast<float>(grid);
    std::vector<Vec2Int> cells;
    for (int i = 0; i < grid; ++i)
        for (int j = 0; j < grid; ++j)
            cells.emplace_back(i, j);
    // Shuffled so that the cells taken first are not simply the first rows. The integer Range has
    // to exclude its upper bound: with nine cells, k starts at 8 and the index may be 0 to 8.
    for (int k = static_cast<int>(cells.size()) - 1; k >= 1; --k)
        std::swap(cells[k], cells[Engine::Random().Range(0, k + 1)]);
    // Less than half a cell, so a point stays in its own cell and points in adjacent columns or
    // rows keep at least 0.2 of a cell between them on that axis.
    const float jitter = 0.4f * cell;
    for (const Vec2Int& place : cells) {
        if (static_cast<int>(offsets.size()) >= count)
            break;
        const float jx = Engine::Random().Range(-jitter, jitter);
        const float jz = Engine::Random().Range(-jitter, jitter);
        // The half aims at the cell's middle, and subtracting the range centres the grid on zero.
        // With three cells at range 1, place 0 gives -0.67 and place 1 gives 0, before jitter.
        const float x = cell * (static_cast<float>(place.x) + 0.5f) - range + jx;
        const float z = cell * (static_cast<float>(place.y) + 0.5f) - range + jz;
        // The corners of the square lie outside the circle, so points there are dropped and the
        // list may end short of `count`.
        if (x * x + z * z <= range * range)
            offsets.emplace_back(x, 0, z);
    }
    for (int attempt = 0; static_cast<int>(offsets.size()) < count && attempt < count * 10; ++attempt) {
        const float angle = Engine::Random().Range(0.0f, 2 * std::numbers::pi_v<float>);
        const float u = Engine::Random().Range(0.0f, 1.0f);
        // The root spreads points evenly by area: u = 0.25 gives half the radius, whose circle
        // holds a quarter of the area. Plain u would crowd the centre.
        offsets.emplace_back(std::cos(angle) * std::sqrt(u) * range, 0, std::sin(angle) * std::sqrt(u) * range);
    }
    while (static_cast<int>(offsets.size()) < count)
        offsets.push_back(offsets.back());
    return offsets;
}

void ResourcesRegionWorldElement::Describe(Engine::Type<ResourcesRegionWorldElement>& type) {
    type.Base<RegionWorldElement>();
    type.Field<&ResourcesRegionWorldElement::Resource>("Resource");
    type.Field<&ResourcesRegionWorldElement::Amount>("Amount");
}

void ConsumableSpawnRegionWorldElement::Describe(Engine::Type<ConsumableSpawnRegionWorldElement>& type) {
    type.Base<RegionWorldElement>();
    type.Field<&ConsumableSpawnRegionWorldElement::consumableType>("consumableType");
}

void AmmoRegionWorldElement::Describe(Engine::Type<AmmoRegionWorldElement>& type) {
    type.Base<RegionWorldElement>();
}

void TrapRegionWorldElement::Describe(Engine::Type<TrapRegionWorldElement>& type) {
    type.Base<RegionWorldElement>();
    type.Field<&TrapRegionWorldElement::trapType>("trapType");
}

void TriggerModel::Requirement::Describe(Engine::Type<Requirement>& type) {
    type.Field<&Requirement::resource>("resource");
    type.Field<&Requirement::amount>("amount");
}

void TriggerModel::Reward::Describe(Engine::Type<Reward>& type) {
    type.Field<&Reward::consumable>("consumable");
    type.Field<&Reward::amount>("amount");
}

void TriggerModel::Describe(Engine::Type<TriggerModel>& type) {
    type.Field<&TriggerModel::interactionTime>("interactionTime");
    type.Field<&TriggerModel::requirements>("requirements");
    type.Field<&TriggerModel::rewards>("rewards");
    type.Field<&TriggerModel::requiresActiveGoal>("requiresActiveGoal");
    type.Field<&TriggerModel::requiredGoalNumber>("requiredGoalNumber");
}

// Unrolls amounts into single items: 2 of one consumable and 1 of another give a list of three. An
// amount of zero or below adds nothing.
std::vector<eConsumable> TriggerModel::GetAsConsumables() const {
    std::vector<eConsumable> consumables;
    for (const Reward& reward : rewards)
        for (int i = 0; i < reward.amount; ++i)
            consumables.push_back(reward.consumable);
    return consumables;
}

std::string TriggerModel::RequiredGoalDescription() const {
    const GoalsGroup* group = Scenes::FindComponent<GoalsGroup>();
    if (!group)
        return "NO GOALS OBJECT IN THE SCENE!!!";
    // Goal numbers count from 1 and GetGoal from 0, so number 3 asks for index 2. A null goal
    // turns into a readable message.
    const Goal* goal = group->GetGoal(requiredGoalNumber - 1);
    return goal ? goal->Description() : fmt::format("There is no goal {}", requiredGoalNumber);
}

void TriggerRegionWorldElement::Describe(Engine::Type<TriggerRegionWorldElement>& type) {
    type.Base<RegionWorldElement>();
    type.Field<&TriggerRegionWorldElement::triggerType>("triggerType");
    type.Field<&TriggerRegionWorldElement::model>("model");
}

void SensorRegionWorldElement::Describe(Engine::Type<SensorRegionWorldElement>& type) {
    type.Base<RegionWorldElement>();
}

// Finds the component on first use and keeps it. While none is found, each call looks again, so a
// sensor added later is picked up. The four accessors below go through here and accept null.
SimpleSensor* SensorRegionWorldElement::Sensor() {
    if (!_sensor)
        _sensor = GetComponent<SimpleSensor>();
    return _sensor.Get();
}

std::string SensorRegionWorldElement::SensorName() {
    return Sensor() ? Sensor()->SensorName : std::string();
}

void SensorRegionWorldElement::SetSensorName(std::string name) {
    if (SimpleSensor* sensor = Sensor())
        sensor->SensorName = std::move(name);
}

Vec3 SensorRegionWorldElement::Size() {
    return Sensor() ? Sensor()->Size() : Vec3(0);
}

void SensorRegionWorldElement::SetSize(const Vec3& size) {
    if (SimpleSensor* sensor = Sensor())
        sensor->SetSize(size);
}

void EventRegionWorldElement::Describe(Engine::Type<EventRegionWorldElement>& type) {
    type.Base<RegionWorldElement>();
    type.Field<&EventRegionWorldElement::eventName>("eventName");
    type.Field<&EventRegionWorldElement::triggerOnEnter>("triggerOnEnter");
    type.Field<&EventRegionWorldElement::triggerOnExit>("triggerOnExit");
    type.Field<&EventRegionWorldElement::isOneShot>("isOneShot");
    type.Inject<&EventRegionWorldElement::_events>();
    type.InjectOptional<&EventRegionWorldElement::_charactersSystem>();
}

void EventRegionWorldElement::OnObjectEnters(SceneObject& object) {
    if (triggerOnEnter && IsPlayer(object))
        TriggerEvent(object);
}

void EventRegionWorldElement::OnObjectExits(SceneObject& object) {
    if (triggerOnExit && IsPlayer(object))
        TriggerEvent(object);
}

// Counts anything in the hierarchy under the player's root, so a collider on a child object
// matches too. Without a characters system or a player the answer is false, and the region
// publishes nothing.
bool EventRegionWorldElement::IsPlayer(const SceneObject& object) const {
    if (!_charactersSystem)
        return false;
    const std::shared_ptr<ICharacterController> player = _charactersSystem->GetPlayerCharacter();
    return player && object.IsInside(player->GetTransform(ICharacterPositions::ROOT).Owner());
}

// Enter and exit share one flag: a one-shot region with both enabled publishes on entry and stays
// quiet on exit. The flag is set for repeating regions too, but only matters while `isOneShot` is
// on.
void EventRegionWorldElement::TriggerEvent(SceneObject& object) {
    if (isOneShot && _hasBeenTriggered)
        return;
    _events->Publish(eventName, &object);
    _hasBeenTriggered = true;
}

void EventRegionWorldElement::OnTriggerEnter(Engine::Collider& other) {
    OnObjectEnters(other.Owner());
}

void EventRegionWorldElement::OnTriggerExit(Engine::Collider& other) {
    OnObjectExits(other.Owner());
}

void RegionsWorldLayer::Describe(Engine::Type<RegionsWorldLayer>& type) {
    type.Base<WorldLayer<eRegionType, RegionWorldElement, std::shared_ptr<RegionSerializationModel>>>();
}

RegionWorldElement& RegionsWorldLayer::Add(eRegionType kind, const Vec3& position, const Vec3& scale,
                                           const Quat& rotation) {
    const std::shared_ptr<RegionsSettings> settings = RegionsSettings::GetSettings();
    if (!settings)
        throw Error("there are no region settings");
    const RegionWorldElement& original = settings->GetTemplateForRegionType(kind);
    SceneObject& copy = Engine::Instantiate(original.Owner());
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    copy.GetTransform().SetLocalScale(scale);
    // The pose is set before parenting and kept in world space, so `position` and `rotation` hold
    // as world values even if the layer itself is moved or turned.
    copy.SetParent(&Owner(), Engine::Keep::WorldPose);
    auto* element = copy.GetComponent<RegionWorldElement>();
    // Adding a player spawn removes the one already there. This has to come before AddToData, or
    // the search could find the newcomer itself.
    if (dynamic_cast<PlayerSpawnRegionWorldElement*>(element))
        for (const ElementData& data : _data)
            if (dynamic_cast<PlayerSpawnRegionWorldElement*>(data.element.Get())) {
                // The id is copied because it belongs to the entry being removed, and the loop
                // ends at once because the removal changes the list it walks.
                RemoveData(std::string(data.id));
                break;
            }
    AddToData(element);
    if (!element)
        throw Error("the template of {} regions has no region element", EnumName(kind));
    return *element;
}

void RegionsWorldLayer::Remove(const Vec3& position) {
    if (const ElementData* data = FindElement(position))
        RemoveData(std::string(data->id));
}

namespace {

/// A record's data of its kind, onto the element its kind made.
void ApplyKindData(const RegionSerializationModel& record, RegionWorldElement& element) {
    // A template whose element class does not fit the record gives a null cast, and loading stops
    // with an error that names both.
    const auto mustBe = [&]<class Element>(Element* fits) -> Element& {
        if (!fits)
            throw Error("a {} record does not fit the region {}", record.TypeName(), element.Owner().Name());
        return *fits;
    };
    // The record's class picks the branch, not its `type`. A record of the plain base class
    // matches none and leaves the element as its template made it, which suits kinds without data
    // such as the player spawn.
    if (const auto* consumable = dynamic_cast<const ConsumableRegionSerializationModel*>(&record)) {
        mustBe(dynamic_cast<ConsumableSpawnRegionWorldElement*>(&element)).consumableType = consumable->consumableType;
    } else if (const auto* resources = dynamic_cast<const ResourcesRegionSerializationModel*>(&record)) {
        auto& region = mustBe(dynamic_cast<ResourcesRegionWorldElement*>(&element));
        region.Resource = resources->resourceType;
        region.Amount = resources->resourceAmount;
    } else if (const auto* trigger = dynamic_cast<const TriggerRegionSerializationModel*>(&record)) {
        auto& region = mustBe(dynamic_cast<TriggerRegionWorldElement*>(&element));
        // The arrays may be empty but must be present, since the loops below dereference them
        // unchecked.
        if (!trigger->requirementAmount || !trigger->requirementType || !trigger->rewardType || !trigger->rewardAmount)
            throw Error("the trigger record of {} lacks one of its four arrays", element.Owner().Name());
        region.triggerType = trigger->triggerType;
        TriggerModel model;
        model.interactionTime = trigger->interactionTime;
        model.requiresActiveGoal = trigger->hasGoalRequirement;
        model.requiredGoalNumber = trigger->requiredGoalNumber;
        // Types and amounts are paired by index, and the surplus of the longer array is ignored:
        // three types with two amounts give two rewards.
        for (std::size_t i = 0; i < std::min(trigger->rewardType->size(), trigger->rewardAmount->size()); ++i)
            model.rewards.push_back({(*trigger->rewardType)[i], (*trigger->rewardAmount)[i]});
        for (std::size_t i = 0; i < std::min(trigger->requirementType->size(), trigger->requirementAmount->size()); ++i)
            model.requirements.push_back({(*trigger->requirementType)[i], (*trigger->requirementAmount)[i]});
        region.model = std::move(model);
    } else if (const auto* enemies = dynamic_cast<const EnemySpawnRegionWorldElementModel*>(&record)) {
        auto& region = mustBe(dynamic_cast<EnemySpawnRegionWorldElement*>(&element));
        // An empty name stands for the load event. The next save writes that name out, so it does
        // not come back empty.
        region.eventToSpawn = enemies->eventName.empty() ? "LEVEL_LOADED" : enemies->eventName;
        if (!enemies->enemyTypes)
            throw Error("the enemy group of {} has no \"enemyTypes\"", element.Owner().Name());
        for (std::size_t i = 0; i < enemies->enemyTypes->size(); ++i) {
            const std::string& name = (*enemies->enemyTypes)[i];
            const std::optional<eEnemyType> type = ParseEnum<eEnemyType>(name);
            if (!type)
                throw Error("\"{}\" is no enemy type", name);
            // Stricter than the trigger arrays: two names with one amount fail at the second name,
            // while surplus amounts are ignored.
            if (!enemies->enemyAmount || i >= enemies->enemyAmount->size())
                throw Error("the enemy group of {} has no amount for \"{}\"", element.Owner().Name(), name);
            region.EnemiesToSpawn.push_back({*type, (*enemies->enemyAmount)[i]});
        }
    } else if (const auto* trap = dynamic_cast<const TrapRegionWorldElementModel*>(&record)) {
        mustBe(dynamic_cast<TrapRegionWorldElement*>(&element)).trapType = trap->trapType;
    } else if (const auto* sensor = dynamic_cast<const SensorRegionWorldElementModel*>(&record)) {
        auto& region = mustBe(dynamic_cast<SensorRegionWorldElement*>(&element));
        region.SetSensorName(sensor->sensorID);
        region.SetSize(Vec3(sensor->size.x, sensor->size.y, sensor->size.z));
    } else if (const auto* event = dynamic_cast<const EventRegionWorldElementModel*>(&record)) {
        auto& region = mustBe(dynamic_cast<EventRegionWorldElement*>(&element));
        region.eventName = event->eventName;
        region.triggerOnEnter = event->triggerOnEnter;
        region.triggerOnExit = event->triggerOnExit;
        region.isOneShot = event->isOneShot;
    }
}

// The reverse of ApplyKindData, chosen by the element's class. A branch has to write each field
// its counterpart reads, or the value is lost between saving and loading. The transform is left
// for Serialize to add.
std::shared_ptr<RegionSerializationModel> RecordOf(RegionWorldElement& element) {
    if (const auto* consumable = dynamic_cast<const ConsumableSpawnRegionWorldElement*>(&element)) {
        auto record = std::make_shared<ConsumableRegionSerializationModel>();
        record->type = eRegionType::Consumable;
        record->consumableType = consumable->consumableType;
        return record;
    }
    if (const auto* resources = dynamic_cast<const ResourcesRegionWorldElement*>(&element)) {
        auto record = std::make_shared<ResourcesRegionSerializationModel>();
        record->type = eRegionType::Resources;
        record->resourceType = resources->Resource;
        record->resourceAmount = resources->Amount;
        return record;
    }
    if (const auto* trigger = dynamic_cast<const TriggerRegionWorldElement*>(&element)) {
        auto record = std::make_shared<TriggerRegionSerializationModel>();
        // Keeps the element's own kind, where the other branches write a fixed one. Add picks the
        // template by this value on loading.
        record->type = element.type;
        record->triggerType = trigger->triggerType;
        record->interactionTime = trigger->model.interactionTime;
        // Creates the arrays even when they stay empty, since ApplyKindData rejects a trigger
        // record that lacks one.
        record->rewardType.emplace();
        record->rewardAmount.emplace();
        for (const TriggerModel::Reward& reward : trigger->model.rewards) {
            record->rewardType->push_back(reward.consumable);
            record->rewardAmount->push_back(reward.amount);
        }
        record->requirementType.emplace();
        record->requirementAmount.emplace();
        for (const TriggerModel::Requirement& requirement : trigger->model.requirements) {
            record->requirementType->push_back(requirement.resource);
            record->requirementAmount->push_back(requirement.amount);
        }
        record->hasGoalRequirement = trigger->model.requiresActiveGoal;
        record->requiredGoalNumber = trigger->model.requiredGoalNumber;
        return record;
    }
    if (const auto* enemies = dynamic_cast<const EnemySpawnRegionWorldElement*>(&element)) {
        auto record = std::make_shared<EnemySpawnRegionWorldElementModel>();
        record->type = eRegionType::EnemySpawn;
        record->enemyTypes.emplace();
        record->enemyAmount.emplace();
        for (const EnemySpawnRegionWorldElement::EnemySetup& group : enemies->EnemiesToSpawn) {
            // Saved by name and read back with ParseEnum, so renaming an enumerator makes maps
            // saved with the former name fail to load.
            record->enemyTypes->push_back(EnumName(group.Type));
            record->enemyAmount->push_back(group.Amount);
        }
        record->eventName = enemies->eventToSpawn;
        return record;
    }
    if (const auto* trap = dynamic_cast<const TrapRegionWorldElement*>(&element)) {
        auto record = std::make_shared<TrapRegionWorldElementModel>();
        record->type = eRegionType::Trap;
        record->trapType = trap->trapType;
        return record;
    }
    // Not a const cast like the others, because reading the sensor's name and size may fill its
    // cached lookup.
    if (auto* sensor = dynamic_cast<SensorRegionWorldElement*>(&element)) {
        auto record = std::make_shared<SensorRegionWorldElementModel>();
        record->type = eRegionType::Sensor;
        record->sensorID = sensor->SensorName();
        record->size = {sensor->Size().x, sensor->Size().y, sensor->Size().z};
        return record;
    }
    if (const auto* event = dynamic_cast<const EventRegionWorldElement*>(&element)) {
        auto record = std::make_shared<EventRegionWorldElementModel>();
        record->type = eRegionType::Event;
        record->eventName = event->eventName;
        record->triggerOnEnter = event->triggerOnEnter;
        record->triggerOnExit = event->triggerOnExit;
        record->isOneShot = event->isOneShot;
        return record;
    }
    auto record = std::make_shared<RegionSerializationModel>();
    record->type = element.type;
    return record;
}

} // namespace

// Adds to what the layer already holds, in record order, so of two player spawns the later one
// stays. A missing list is an error, while an empty one builds nothing.
void RegionsWorldLayer::Deserialize(
    const std::optional<std::vector<std::shared_ptr<RegionSerializationModel>>>& models) {
    if (!models)
        throw Error("the height has no \"regions\" to build");
    for (const std::shared_ptr<RegionSerializationModel>& record : *models) {
        Vec3 position, scale;
        Quat rotation;
        SplitTransform(*record, position, scale, rotation);
        ApplyKindData(*record, Add(record->type, position, scale, rotation));
    }
}

std::vector<std::shared_ptr<RegionSerializationModel>> RegionsWorldLayer::Serialize() {
    std::vector<std::shared_ptr<RegionSerializationModel>> records;
    for (const ElementData& data : _data) {
        // An entry whose element is gone has nothing to save.
        if (!data.element)
            continue;
        std::shared_ptr<RegionSerializationModel> record = RecordOf(*data.element);
        record->transform = ToTransformData(data.position(), data.scale(), data.rotation());
        records.push_back(std::move(record));
    }
    return records;
}

void RegionsSettings::Describe(Engine::Type<RegionsSettings>& type) {
    type.Field<&RegionsSettings::_regions>("_regions");
}

// Fills the lookup on first use, keyed by the `type` set on each template. Once it holds anything,
// later changes to `_regions` are not seen.
RegionWorldElement& RegionsSettings::GetTemplateForRegionType(eRegionType kind) {
    if (_cache.empty())
        for (const Ref<RegionWorldElement>& region : _regions) {
            if (!region)
                continue;
            if (!_cache.emplace(region->type, region.Get()).second) {
                // A half-filled cache would pass for a finished one at the next call and hide the
                // duplicate. Once cleared, it is rebuilt and reports the same error again.
                _cache.clear();
                throw Error("two region templates are of the kind {}", EnumName(region->type));
            }
        }
    const auto found = _cache.find(kind);
    if (found == _cache.end())
        throw Error("no region template is of the kind {}", EnumName(kind));
    return *found->second;
}

} // namespace Velkaro::Drovane
