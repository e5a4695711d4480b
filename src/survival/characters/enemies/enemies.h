#pragma once

#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/scene/installer.h"
#include "kernel/settings/project_wide_settings.h"
#include "survival/characters/enemies/enemy_type.h"

#include <memory>
#include <vector>

namespace Velkaro::Drovane {

class EnemyCharacter;
class EnemySpawnRegionWorldElement;
class EventsService;
class ICharactersSystem;

/// Makes enemies of a kind through the characters system, places them at a spawn region, and despawns them with
/// an announcement.
class EnemiesUseCases {
public:
    /// How far from the region's centre an enemy comes, on x and on z.
    static constexpr float SPAWN_SPREAD = 1.5f;

    static void Describe(Type<EnemiesUseCases>& type);

    /// None for a kind without a template.
    std::shared_ptr<EnemyCharacter> SpawnEnemy(eEnemyType enemyType);
    /// Near the region, facing anywhere; none for a kind without a template.
    std::shared_ptr<EnemyCharacter> SpawnEnemyAt(eEnemyType enemyType, EnemySpawnRegionWorldElement& spawnRegion);
    Vec3 CalculateRandomSpawnPoint(EnemySpawnRegionWorldElement& spawnRegion) const;
    Quat CalculateRandomSpawnRotation(EnemySpawnRegionWorldElement& spawnRegion) const;
    /// Then "ENEMY_DESPAWNED", with the enemy.
    void DespawnEnemy(EnemyCharacter& enemy);

private:
    Injected<ICharactersSystem> _charactersSystem;
    Injected<EventsService> _events;
};

/// Spawning driven by the level's progress, in "settings/EnemiesSpawnerSettings".
class EnemiesSpawnerSettings final : public Core::ProjectWideSettings<EnemiesSpawnerSettings> {
public:
    /// How many of a kind come, and how likely, as the level's progress goes from one mark to the other.
    struct SpawnSetup {
        static void Describe(Type<SpawnSetup>& type);

        /// Fractions of the level's progress.
        float progressToStart() const { return _progressToStart / 100; }
        float progressToReachFinal() const { return _progressToReachFinal / 100; }
        /// 0 before the start mark.
        float GetWeight(float progress) const;
        int GetAmount(float progress) const;

        eEnemyType enemyType = eEnemyType::ZOMBIE_NORMAL;
        /// Percent.
        float _progressToStart = 0;
        float initialWeight = 1;
        int initialAmount = 1;
        /// Percent.
        float _progressToReachFinal = 100;
        float finalWeight = 1;
        int finalAmount = 1;

    private:
        /// From 0 at the start mark to 1 at the final one; 1 from the start when the marks are equal.
        float Progress(float progress) const;
    };

    static void Describe(Type<EnemiesSpawnerSettings>& type);

    /// The first setup of that kind, or none.
    const SpawnSetup* FindSpawnSetup(eEnemyType enemyType) const;

    float initialDelay = 0;
    float finalDelay = 0;
    int initialSpawns = 0;
    int maxEnemies = 50;
    std::vector<SpawnSetup> _spawnSetupByEnemy;
};

class EnemiesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
