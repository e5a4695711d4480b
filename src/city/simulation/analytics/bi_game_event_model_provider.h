/*
 * Declares the class through which business intelligence events read the player's goals, tags, ads
 * and resources. The systems behind the answers are injected, and the fixed strings cover the
 * cases in which no position can be given.
 */
#pragma once

#include "engine/container/injected.h"
#include "modules/fwd.h"
#include "server/analytics/bi_game_event_system.h"
#include "services/fwd.h"

namespace Velkaro::Kelm {

class ILocalQuestsSystem;

class MapsSystem;
class RegionsSystem;

/// Tells business intelligence where the player stands: the goal is the map's last unlocked region, the sub-goal the
/// first quest that is not claimed.
class KelmBiGameEventModelProvider : public Object, public Core::IBiGameEventModelProvider {
public:
    static void Describe(Type<KelmBiGameEventModelProvider>& type);

    // `{0}` takes the scene name and `{1}` the region, which `GetCurrentGoal` has already padded
    // to two digits.
    static constexpr std::string_view GOAL_NAME_FORMAT = "{0}_REGION_{1}";
    static constexpr const char* DEFAULT_GOAL = "NOT_INITIALIZED";
    static constexpr const char* DEFAULT_SUB_GOAL = "NOT_INITIALIZED";
    // Keeps the shape of `GOAL_NAME_FORMAT`, so it reads like any other goal.
    static constexpr const char* ALL_CONTENT_CLEARED_GOAL = "MAP_99_REGION_99";
    static constexpr const char* ALL_CONTENT_CLEARED_SUBGOAL = "ALL_CLEARED";

    std::string GetCurrentGoal() const override;
    std::vector<std::string> GetCurrentSubGoals() const override;
    bool GetNoAds() const override { return false; }
    int GetAdsViewed() const override;
    std::vector<std::string> GetPlayerTags() const override;
    int GetVariant() const override { return 0; }
    OrderedMap<std::string, double> GetCurrentResources() const override;
    // The argument is ignored: the answer is the same for any event.
    bool ShouldStoreUniqueEvent(const std::string&) override { return false; }

private:
    Injected<Core::UserModel> _userModel;
    Injected<Core::VideoAdSystem> _videoAdSystem;
    // May be null, which `GetCurrentGoal` and `GetCurrentSubGoals` answer with their default
    // strings.
    Injected<ILocalQuestsSystem> _localQuestsSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<MapsSystem> _mapsSystem;
    Injected<RegionsSystem> _regionsSystem;
};

} // namespace Velkaro::Kelm
