#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Drovane {

/// The name is the character type asked of the characters system, the created character's tag and the key of its
/// balance data. The kinds from 100 are animals.
VELKARO_ENUM(eEnemyType, ZOMBIE_NORMAL = 0, ZOMBIE_STRONG = 1, ZOMBIE_FAST = 2, ANIMAL_RABBIT = 100,
             TUTORIAL_RABBIT = 1001);

namespace EnemyUtils {

/// Turrets never aim at animals, and the music does not count them.
bool IsAnimal(eEnemyType enemyType);

} // namespace EnemyUtils

} // namespace Velkaro::Drovane
