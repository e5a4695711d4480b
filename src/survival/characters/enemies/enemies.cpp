/*
 * Spawns enemies at random spots around a region, despawns them with an event, and works out from
 * the level's progress how many of a kind come and with what weight. A spawn asks the characters
 * system for the kind by name, and the enemy's navigator then places it. Weight and amount both
 * build on Progress, which maps the stretch between a setup's two marks to 0 to 1.
 */
#include "survival/characters/enemies/enemies.h"

#include "engine/container/container.h"
#include "engine/core/random.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/transform.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/world/events/events_service.h"
#include "survival/world/regions/region_elements.h"

#include <cmath>

namespace Velkaro::Drovane {

void EnemiesUseCases::Describe(Type<EnemiesUseCases>& type) {
    type.Inject<&EnemiesUseCases::_charactersSystem>();
    type.Inject<&EnemiesUseCases::_events>();
}

std::shared_ptr<EnemyCharacter> EnemiesUseCases::SpawnEnemy(eEnemyType enemyType) {
    // The cast gives null both when nothing was created and when the character is not an
    // EnemyCharacter.
    return std::dynamic_pointer_cast<EnemyCharacter>(_charactersSystem->Create(EnumName(enemyType)));
}

std::shared_ptr<EnemyCharacter> EnemiesUseCases::SpawnEnemyAt(eEnemyType enemyType,
                                                              EnemySpawnRegionWorldElement& spawnRegion) {
    std::shared_ptr<EnemyCharacter> enemy = SpawnEnemy(enemyType);
    if (!enemy)
        return nullptr;
    const Vec3 position = CalculateRandomSpawnPoint(spawnRegion);
    const Quat rotation = CalculateRandomSpawnRotation(spawnRegion);
    if (ICharacterNavigator* navigator = enemy->Navigator())
        navigator->PlaceAt(position, rotation);
    return enemy;
}

Vec3 EnemiesUseCases::CalculateRandomSpawnPoint(EnemySpawnRegionWorldElement& spawnRegion) const {
    const float x = Engine::Random().Range(-SPAWN_SPREAD, SPAWN_SPREAD);
    const float z = Engine::Random().Range(-SPAWN_SPREAD, SPAWN_SPREAD);
    // The offsets are drawn separately, so the area is a square at the region's height: a region
    // at (10, 2, 5) with draws of 1 and -0.5 gives (11, 2, 4.5).
    return spawnRegion.GetTransform().Position() + Vec3(x, 0, z);
}

Quat EnemiesUseCases::CalculateRandomSpawnRotation(EnemySpawnRegionWorldElement&) const {
    return AngleAxis(Engine::Random().Range(-360.f, 360.f), AxisUp);
}

void EnemiesUseCases::DespawnEnemy(EnemyCharacter& enemy) {
    // The enemy is used again after this call, so the object has to outlive it for the event.
    _charactersSystem->Despawn(enemy.Id());
    _events->Publish(GameplayEvents::ENEMY_DESPAWNED, static_cast<IDrovaneEnemyCharacterController*>(&enemy));
}

void EnemiesSpawnerSettings::SpawnSetup::Describe(Type<SpawnSetup>& type) {
    type.Field<&SpawnSetup::enemyType>("enemyType");
    type.Field<&SpawnSetup::_progressToStart>("_progressToStart");
    type.Field<&SpawnSetup::initialWeight>("initialWeight");
    type.Field<&SpawnSetup::initialAmount>("initialAmount");
    type.Field<&SpawnSetup::_progressToReachFinal>("_progressToReachFinal");
    type.Field<&SpawnSetup::finalWeight>("finalWeight");
    type.Field<&SpawnSetup::finalAmount>("finalAmount");
}

float EnemiesSpawnerSettings::SpawnSetup::Progress(float progress) const {
    const float span = progressToReachFinal() - progressToStart();
    // Keeps equal or reversed marks out of the division. With marks of 20 and 60 percent, a
    // progress of 0.3 gives 0.1 / 0.4 = 0.25.
    if (span <= 0)
        return 1;
    return std::clamp((progress - progressToStart()) / span, 0.f, 1.f);
}

float EnemiesSpawnerSettings::SpawnSetup::GetWeight(float progress) const {
    if (progress < progressToStart())
        return 0;
    return initialWeight + (finalWeight - initialWeight) * Progress(progress);
}

int EnemiesSpawnerSettings::SpawnSetup::GetAmount(float progress) const {
    if (progress < progressToStart())
        return 0;
    const float amount =
        static_cast<float>(initialAmount) + static_cast<float>(finalAmount - initialAmount) * Progress(progress);
    // Going from 2 to 5, half way is 3.5 and gives 3; the full 5 comes only at the final mark. A
    // falling amount drops early: from 5 to 2, a tenth of the way is 4.7 and gives 4.
    return static_cast<int>(std::floor(amount));
}

void EnemiesSpawnerSettings::Describe(Type<EnemiesSpawnerSettings>& type) {
    type.Field<&EnemiesSpawnerSettings::initialDelay>("initialDelay");
    type.Field<&EnemiesSpawnerSettings::finalDelay>("finalDelay");
    type.Field<&EnemiesSpawnerSettings::initialSpawns>("initialSpawns");
    type.Field<&EnemiesSpawnerSettings::maxEnemies>("maxEnemies");
    type.Field<&EnemiesSpawnerSettings::_spawnSetupByEnemy>("_spawnSetupByEnemy");
}

// The pointer leads into the vector, so it holds only until the vector changes.
const EnemiesSpawnerSettings::SpawnSetup* EnemiesSpawnerSettings::FindSpawnSetup(eEnemyType enemyType) const {
    for (const SpawnSetup& setup : _spawnSetupByEnemy)
        if (setup.enemyType == enemyType)
            return &setup;
    return nullptr;
}

void EnemiesInstaller::InstallBindings(Container& container) {
    container.Bind<EnemiesUseCases>();
}

} // namespace Velkaro::Drovane
