#pragma once

#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/installer.h"
#include "survival/economy/consumables/consumables_ports.h"

#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Core {
class ISaveService;
}

namespace Velkaro::Prototype {
class IResourceController;
class IResourcesSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

class Consumable3D;
struct ConsumableSettings;
class ConsumableSpawnRegionWorldElement;
class ConsumableStaticModel;
class ConsumablesRepository;
class EventsService;
class ICharactersSystem;
class IComponentsSystem;
class IEffectController;
class IEffectsSystem;
class ILevelsSystem;
class IMoneyCacheSystem;
class ISurvivalScreens;
class IXpResourcesUseCases;

/// The consumables of the survival game: held in resources, used on the player, money into the level's cache, bought
/// and chosen before a level, and lying in a level as pickups.
class ConsumablesUseCases final : public Object, public IConsumablesUseCases {
public:
    static void Describe(Type<ConsumablesUseCases>& type);

    void UseConsumable(eConsumable consumableType) override;
    /// Adds the record's value to its resource and tells the goals it was collected.
    void UseLevelResourceConsumable(eConsumable consumableType);
    void ShowXPFeedbackOnPlayer();
    /// Saved at once.
    void AddConsumable(eConsumable consumableType, int amount);
    bool CanSpendConsumable(eConsumable consumableType) const override;
    void TrySpendConsumable(eConsumable consumableType) override;
    /// The same one may be chosen twice.
    void AddToStartConsumables(eConsumable consumableType) override;
    /// Spends and uses the chosen ones, in the order chosen, and forgets them all: one without a record or resource
    /// is passed over.
    void ConsumeStartLevelConsumables();
    const std::vector<eConsumable>& StartConsumables() const { return _startConsumables; }
    int GetConsumableAmount(eConsumable consumableType) const override;
    bool IsUnlocked(eConsumable consumableType) const override;
    int GetUnlockLevel(eConsumable consumableType) const override;
    int GetConsumableBuyCost(eConsumable consumableType) const override;
    std::shared_ptr<Engine::Sprite> GetConsumableIcon(eConsumable consumableType) const override;
    bool IsConsumableActive(eConsumable consumableType) const override;
    float GetConsumableActiveProgress(eConsumable consumableType) const override;
    float GetRemainingActiveTime(eConsumable consumableType) const override;
    const ConsumableSettings* GetConsumableSettings(eConsumable consumableType) const;

    /// Each 2 units above the point, and returned; none when the consumable has no pickup.
    Consumable3D* SpawnLootConsumable(eConsumable consumableType, Vec3 position);
    /// Falls from 2 units above the region, without a launch.
    Consumable3D* SpawnRegionConsumable(eConsumable consumableType, const ConsumableSpawnRegionWorldElement& region);
    /// In a row beside the region, mirrored to the left for the second set.
    Consumable3D* SpawnAirdropConsumable(eConsumable consumableType, const ConsumableSpawnRegionWorldElement& region,
                                         int index, bool set);
    /// Launched one after another, 0.05 s of game time apart.
    void SpawnMultipleConsumables(const std::vector<eConsumable>& consumables, Vec3 spawnPosition) override;
    void DespawnConsumable(Consumable3D& consumable);
    void DespawnAllConsumables();
    /// An impulse away from the origin, turned by the angle in degrees about the up axis, plus one upwards.
    static void ApplyForce(Consumable3D& consumable, Vec3 originPos, float launchAngle, float horizontalForce,
                           float verticalForce);
    const std::vector<std::string>& SpawnedConsumablesIds() const { return _spawnedConsumablesIds; }

private:
    Consumable3D* SpawnConsumableInternal(eConsumable consumableType);
    Prototype::IResourceController* ResourceOf(const ConsumableStaticModel& record) const;
    Prototype::IResourceController* ResourceOf(const std::string& resourceId) const;
    /// The player's first effect of the consumable's type, or none.
    const IEffectController* ActiveEffectOf(eConsumable consumableType) const;

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<IEffectsSystem> _effectsSystem;
    Injected<Core::ISaveService> _saveService;
    Injected<IMoneyCacheSystem> _moneyCacheSystem;
    Injected<ConsumablesRepository> _consumablesRepository;
    Injected<IXpResourcesUseCases> _xpResourcesUseCases;
    Injected<ICharactersSystem> _charactersSystem;
    Injected<ILevelsSystem> _levelsSystem;
    Injected<ISurvivalScreens> _uiSystem;
    Injected<IComponentsSystem> _componentsSystem;
    Injected<EventsService> _events;
    std::vector<eConsumable> _startConsumables;
    std::vector<std::string> _spawnedConsumablesIds;
};

/// Developer controls for the consumables.
class ConsumablesHacks final : public Component {
public:
    static void Describe(Type<ConsumablesHacks>& type);

    void AddConsumable();
    /// Adds some first when none is held.
    void SpendConsumable();
    void AddAllConsumables();
    /// Every consumable, and extra time and an experience reward for the next level's start.
    void AddConsumablesToSpawn();

private:
    Injected<ConsumablesUseCases> _consumablesUseCases;
    eConsumable _consumableType{};
    int _amount = 1;
};

class ConsumablesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
