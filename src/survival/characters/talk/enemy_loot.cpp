/*
 * Turns an enemy's death into a corpse trigger that carries the dead character's id. The spot is
 * searched from the place of death: first towards the player, then at random points around it,
 * until the path grid accepts one or the tries run out.
 */
#include "survival/characters/talk/enemy_loot.h"

#include "engine/core/random.h"
#include "engine/navigation/path_grid.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/triggers/triggers_system.h"

namespace Velkaro::Drovane {

void EnemySpawnLootTriggerOnDie::Describe(Type<EnemySpawnLootTriggerOnDie>& type) {
    type.Base<Engine::Component>();
    type.Inject<&EnemySpawnLootTriggerOnDie::_triggersUseCases>();
    type.Inject<&EnemySpawnLootTriggerOnDie::_charactersSystem>();
    type.Field<&EnemySpawnLootTriggerOnDie::_distance>("_distance");
    type.Field<&EnemySpawnLootTriggerOnDie::_triggerModel>("_triggerModel");
}

void EnemySpawnLootTriggerOnDie::SpawnLoot(int characterId, Vec3 position) {
    _triggersUseCases->SpawnTrigger(eTriggerType::Corpse, _triggerModel, GetValidSpawnPosition(position), characterId);
}

Vec3 EnemySpawnLootTriggerOnDie::GetValidSpawnPosition(Vec3 originPosition) {
    // Stays zero without a player, or with one on the very spot; the first candidate is then the
    // origin itself.
    Vec3 toward(0);
    if (const std::shared_ptr<ICharacterController> player = _charactersSystem->GetPlayerCharacter()) {
        const Vec3 direction = player->GetPosition(ICharacterPositions::CENTER) - originPosition;
        if (glm::length(direction) > 0.00001f)
            toward = glm::normalize(direction);
    }
    Vec2 offset = Vec2(toward.x, toward.z) * _distance;
    Engine::PathGrid* grid = Engine::PathGrid::Of(Engine::Scenes::Active().GetContainer());
    Vec3 candidate(0);
    for (int tried = 1; tried <= MAX_CANDIDATES; ++tried) {
        candidate = Vec3(originPosition.x + offset.x, 0, originPosition.z + offset.y);
        // The last try is taken unasked, which ends the loop. Without a grid no candidate passes,
        // so the hundredth is used.
        if (tried == MAX_CANDIDATES || (grid && grid->IsWalkable(candidate)))
            break;
        offset = Random().InsideUnitCircle() * _distance;
    }
    return candidate;
}

} // namespace Velkaro::Drovane
