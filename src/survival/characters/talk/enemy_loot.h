#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/world/regions/region_elements.h"

namespace Velkaro::Drovane {

class ICharactersSystem;
class TriggersUseCases;

/// The loot of an enemy: when it dies, a trigger to search its body appears on walkable ground beside it, on the
/// player's side.
class EnemySpawnLootTriggerOnDie final : public Engine::Component, public ICharacterLoot {
public:
    /// Candidates tried before the last one is taken, walkable or not.
    static constexpr int MAX_CANDIDATES = 100;

    static void Describe(Type<EnemySpawnLootTriggerOnDie>& type);

    const TriggerModel& Model() const { return _triggerModel; }
    void SpawnLoot(int characterId, Vec3 position) override;
    /// At height 0: first `_distance` towards the player, then at random within that distance.
    Vec3 GetValidSpawnPosition(Vec3 originPosition);

private:
    Injected<TriggersUseCases> _triggersUseCases;
    Injected<ICharactersSystem> _charactersSystem;
    float _distance = 1;
    TriggerModel _triggerModel;
};

} // namespace Velkaro::Drovane
