#pragma once

#include <string>

namespace Velkaro::Drovane::CharactersEvents {

/// The events that a character's brain is sent. An enemy's brain ignores the last two, which only the player's
/// handles.
inline const std::string STARTED_EVENT = "Starter";
inline const std::string IS_DEAD_EVENT = "IsDead";
inline const std::string REVIVE_EVENT = "Revive";
inline const std::string TARGET_IN_RANGE_EVENT = "TargetInRange";
inline const std::string TARGET_OUTSIDE_RANGE_EVENT = "TargetOutsideRange";
inline const std::string TARGET_DETECTED_EVENT = "TargetDetected";
inline const std::string ALERTED_BY_NEARBY_ENEMY = "AlertedByNerbayEnemy";
inline const std::string ALERTED_BY_ATTACK_FROM_PLAYER = "AlertedByAttackFromPlayer";
inline const std::string PUSH_AWAY_EVENT = "PushAway";
inline const std::string FINISH_PUSH_AWAY_EVENT = "FinishPushAway";
inline const std::string HIT_TREE_WITH_AXE = "HitTreeWithAxe";

} // namespace Velkaro::Drovane::CharactersEvents
