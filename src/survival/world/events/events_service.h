#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "survival/economy/resources/resource_type.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Velkaro::Drovane {

/// The survival game's bus of named events. A name is matched exactly; a payload may be anything, or nothing.
/// Listeners are called over a snapshot in the order they subscribed; one that throws is logged and the rest still run.
/// It lasts as long as the run, so a listener whose owner goes away is skipped, and owners unsubscribe when they go.
class EventsService : public Object {
public:
    using Listener = Action<const std::any&>;

    /// Each listener once per name.
    void Subscribe(const std::string& eventName, Listener listener);
    void Unsubscribe(const std::string& eventName, const Listener& listener);
    /// Every subscription of that owner, for all names.
    void UnsubscribeAll(const Object& owner);
    void Publish(const std::string& eventName, const std::any& payload = {});
    void Clear() { _eventListeners.clear(); }

    bool HasListeners(const std::string& eventName) const;

private:
    std::unordered_map<std::string, Signal<const std::any&>> _eventListeners;
};

/// Carried by "RESOURCE_COLLECTED" and its per-resource form.
struct ResourceCollectedEvent {
    eResource ResourceType = eResource::none;
    std::uint32_t Amount = 0;
};

/// The names the game publishes. The `_FORMAT` ones take "{0}" for the part that varies.
namespace GameplayEvents {

inline const std::string LEVEL_LOADED = "LEVEL_LOADED";
inline const std::string LEVEL_READY = "LEVEL_READY";
inline const std::string LEVEL_START = "LEVEL_START";
inline const std::string LEVEL_COMPLETED = "LEVEL_COMPLETED";
inline const std::string LEVEL_FAILED = "LEVEL_FAILED";
inline const std::string LEVEL_UNLOAD_STARTED = "LEVEL_UNLOAD_STARTED";
inline const std::string LEVEL_UNLOADED = "LEVEL_UNLOADED";
inline const std::string MAIN_MENU_ENTERED = "MAIN_MENU_ENTERED";
inline const std::string GOAL_COMPLETED = "GOAL_COMPLETED";
inline constexpr std::string_view GOAL_COMPLETED_FORMAT = "GOAL_{0}_COMPLETED";
inline const std::string ENEMY_ENTERS_VISION = "ENEMY_ENTERS_VISION";
inline constexpr std::string_view ENEMY_ENTERS_VISION_FORMAT = "ENEMY_{0}_ENTERS_VISION";
inline const std::string ENEMY_EXITS_VISION = "ENEMY_EXITS_VISION";
inline constexpr std::string_view ENEMY_EXITS_VISION_FORMAT = "ENEMY_{0}_EXITS_VISION";
inline const std::string ENEMY_KILLED = "ENEMY_KILLED";
inline constexpr std::string_view ENEMY_KILLED_FORMAT = "ENEMY_{0}_KILLED";
inline const std::string ENEMY_DESPAWNED = "ENEMY_DESPAWNED";
inline const std::string PLAYER_DETECTED_BY_ENEMY = "PLAYER_DETECTED_BY_ENEMY";
inline const std::string PLAYER_EXITS_ENEMY_DETECTION = "PLAYER_EXITS_ENEMY_DETECTION";
inline const std::string RESOURCE_COLLECTED = "RESOURCE_COLLECTED";
inline constexpr std::string_view RESOURCE_COLLECTED_FORMAT = "RESOURCE_{0}_COLLECTED";
inline const std::string DIALOG_START = "DIALOG_START";
inline const std::string DIALOG_END = "DIALOG_END";
inline const std::string TRIGGER_INTERACTION_STARTED = "TRIGGER_INTERACTION_STARTED";
inline const std::string TRIGGER_INTERACTION_FINISHED = "TRIGGER_INTERACTION_FINISHED";

} // namespace GameplayEvents

} // namespace Velkaro::Drovane
