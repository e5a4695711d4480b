/*
 * Counts exactly the two rabbit kinds as animals, without testing a range.
 */
#include "survival/characters/enemies/enemy_type.h"

namespace Velkaro::Drovane {

bool EnemyUtils::IsAnimal(eEnemyType enemyType) {
    return enemyType == eEnemyType::ANIMAL_RABBIT || enemyType == eEnemyType::TUTORIAL_RABBIT;
}

} // namespace Velkaro::Drovane
