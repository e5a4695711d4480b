#pragma once

#include "kernel/settings/project_wide_settings.h"
#include "survival/world/grid/world_layer.h"
#include "survival/world/map/level_map_file.h"

#include <any>
#include <unordered_map>

namespace Velkaro::Drovane {

class EnemiesUseCases;
class EventsService;
class ICharactersSystem;
class SimpleSensor;

/// A marker of a level map, of one kind; other modules place what most kinds stand for.
class RegionWorldElement : public WorldElement<eRegionType> {
public:
    using eType = eRegionType;

    static void Describe(Engine::Type<RegionWorldElement>& type);

    /// Set on the template.
    eRegionType type = eRegionType::PlayerSpawn;
};

/// Where the player starts.
class PlayerSpawnRegionWorldElement final : public RegionWorldElement {
public:
    static void Describe(Engine::Type<PlayerSpawnRegionWorldElement>& type);
};

/// An enemy group that comes when its event is published, each time it is.
class EnemySpawnRegionWorldElement : public RegionWorldElement {
public:
    struct EnemySetup {
        static void Describe(Engine::Type<EnemySetup>& type);

        eEnemyType Type = eEnemyType::ZOMBIE_NORMAL;
        std::uint32_t Amount = 0;
    };

    static void Describe(Engine::Type<EnemySpawnRegionWorldElement>& type);

    /// Ignores the payload.
    void OnSpawnEvent(const std::any& payload);
    void SpawnEnemies();
    /// Offsets (y 0) for `count` enemies spread over a disc of radius `range`, never more than `count`.
    static std::vector<Vec3> CalculatePositions(int count, float range);
    float CalculateSpawnRange(int count) const { return 0.25f * static_cast<float>(count); }

    std::string eventToSpawn = "LEVEL_LOADED";
    std::vector<EnemySetup> EnemiesToSpawn;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;
    /// Makes one enemy of the group at the region's position plus the offset; `late` ones play their spawn
    /// animation and already chase the player. A kind without a template throws, which ends the group.
    virtual void SpawnEnemy(eEnemyType type, const Vec3& offset, bool late);

    Injected<EventsService> _events;
    Injected<EnemiesUseCases> _enemiesUseCases;
};

/// Resource pick-ups lying at the region.
class ResourcesRegionWorldElement final : public RegionWorldElement {
public:
    static void Describe(Engine::Type<ResourcesRegionWorldElement>& type);

    eResource Resource = eResource::none;
    int Amount = 10;
};

/// A pick-up spawned above the region, inactive regions included.
class ConsumableSpawnRegionWorldElement final : public RegionWorldElement {
public:
    static void Describe(Engine::Type<ConsumableSpawnRegionWorldElement>& type);

    eConsumable consumableType{};
};

/// An ammunition reload point.
class AmmoRegionWorldElement final : public RegionWorldElement {
public:
    static void Describe(Engine::Type<AmmoRegionWorldElement>& type);
};

class TrapRegionWorldElement final : public RegionWorldElement {
public:
    static void Describe(Engine::Type<TrapRegionWorldElement>& type);

    eTrap trapType = eTrap::JAW;
};

/// What an interaction trigger asks for and gives.
struct TriggerModel {
    struct Requirement {
        static void Describe(Engine::Type<Requirement>& type);

        eResource resource = eResource::none;
        int amount = 0;
    };
    struct Reward {
        static void Describe(Engine::Type<Reward>& type);

        eConsumable consumable{};
        int amount = 0;
    };

    static void Describe(Engine::Type<TriggerModel>& type);

    /// Each reward's consumable, repeated by its amount.
    std::vector<eConsumable> GetAsConsumables() const;
    /// For authoring: the description of the goal it waits for.
    std::string RequiredGoalDescription() const;

    /// Seconds of work.
    float interactionTime = 3;
    /// Paid in this order.
    std::vector<Requirement> requirements;
    std::vector<Reward> rewards;
    /// Usable only while that goal is active and not complete.
    bool requiresActiveGoal = false;
    /// From 1.
    int requiredGoalNumber = 1;
};

class TriggerRegionWorldElement final : public RegionWorldElement {
public:
    using eTriggerType = Drovane::eTriggerType;

    static void Describe(Engine::Type<TriggerRegionWorldElement>& type);

    eTriggerType triggerType = eTriggerType::Loot;
    TriggerModel model;
};

/// A named sensor volume, whose enter and exit events the goals count.
class SensorRegionWorldElement : public RegionWorldElement {
public:
    static void Describe(Engine::Type<SensorRegionWorldElement>& type);

    /// The sensor on the same object.
    SimpleSensor* Sensor();
    /// Empty without a sensor.
    std::string SensorName();
    void SetSensorName(std::string name);
    /// Of the box volume; zero without a sensor.
    Vec3 Size();
    void SetSize(const Vec3& size);

private:
    Ref<SimpleSensor> _sensor;
};

/// Publishes its event when the player enters or leaves it.
class EventRegionWorldElement : public RegionWorldElement {
public:
    static void Describe(Engine::Type<EventRegionWorldElement>& type);

    bool HasBeenTriggered() const { return _hasBeenTriggered; }
    void SetHasBeenTriggered(bool triggered) { _hasBeenTriggered = triggered; }
    void OnObjectEnters(SceneObject& object);
    void OnObjectExits(SceneObject& object);
    bool IsPlayer(const SceneObject& object) const;
    /// Once for a one-shot region; the object is the payload.
    void TriggerEvent(SceneObject& object);

    std::string eventName = "EVENT_TO_TRIGGER";
    bool triggerOnEnter = true;
    bool triggerOnExit = false;
    bool isOneShot = true;

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Injected<EventsService> _events;
    Injected<ICharactersSystem> _charactersSystem;

private:
    bool _hasBeenTriggered = false;
};

/// The regions of a height.
class RegionsWorldLayer final
    : public WorldLayer<eRegionType, RegionWorldElement, std::shared_ptr<RegionSerializationModel>> {
public:
    static void Describe(Engine::Type<RegionsWorldLayer>& type);

    /// A copy of the kind's template under the layer. A layer keeps one player start: the newest.
    RegionWorldElement& Add(eRegionType kind, const Vec3& position, const Vec3& scale, const Quat& rotation);
    void Remove(const Vec3& position);
    /// None cannot be enumerated and throws; so does a record that does not fit the element its kind makes.
    void Deserialize(const std::optional<std::vector<std::shared_ptr<RegionSerializationModel>>>& models) override;
    std::vector<std::shared_ptr<RegionSerializationModel>> Serialize() override;
};

/// The region templates, one for each kind.
class RegionsSettings final : public Core::ProjectWideSettings<RegionsSettings> {
public:
    static void Describe(Engine::Type<RegionsSettings>& type);

    const std::vector<Ref<RegionWorldElement>>& Regions() const { return _regions; }
    void SetRegions(std::vector<Ref<RegionWorldElement>> regions) {
        _regions = std::move(regions);
        _cache.clear();
    }
    /// Throws for two templates of one kind, or for a kind without one.
    RegionWorldElement& GetTemplateForRegionType(eRegionType kind);
    void SetupFirstTime() override {}

private:
    std::vector<Ref<RegionWorldElement>> _regions;
    std::unordered_map<eRegionType, RegionWorldElement*> _cache;
};

} // namespace Velkaro::Drovane
