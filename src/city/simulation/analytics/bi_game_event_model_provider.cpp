/*
 * Answers questions about the player from the quest, map, region, resource, ad and user systems.
 * Nothing is cached, so each answer holds for the moment of the call. The goal and the sub-goal
 * both fall back to fixed strings when there is no quests system or all quests are claimed.
 */
#include "city/simulation/analytics/bi_game_event_model_provider.h"

#include "city/progression/quests/local_quests_system.h"
#include "city/simulation/maps/maps_system.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "model/user_model.h"
#include "modules/resources/resources_system.h"
#include "services/ads/video_ad_system.h"

#include <fmt/format.h>

namespace Velkaro::Kelm {

void KelmBiGameEventModelProvider::Describe(Type<KelmBiGameEventModelProvider>& type) {
    type.Inject<&KelmBiGameEventModelProvider::_userModel>();
    type.Inject<&KelmBiGameEventModelProvider::_videoAdSystem>();
    type.Inject<&KelmBiGameEventModelProvider::_localQuestsSystem>();
    type.Inject<&KelmBiGameEventModelProvider::_resourcesSystem>();
    type.Inject<&KelmBiGameEventModelProvider::_mapsSystem>();
    type.Inject<&KelmBiGameEventModelProvider::_regionsSystem>();
}

std::string KelmBiGameEventModelProvider::GetCurrentGoal() const {
    if (!_localQuestsSystem)
        return DEFAULT_GOAL;
    if (_localQuestsSystem->HasClaimedAllQuests())
        return ALL_CONTENT_CLEARED_GOAL;
    // The scene is put in upper case and the region padded to two digits, so scene `map_01` with
    // region 3 gives `MAP_01_REGION_03`.
    return fmt::format(GOAL_NAME_FORMAT, Strings::ToUpper(_mapsSystem->CurrentScene()),
                       fmt::format("{:02}", _regionsSystem->GetLastRegionUnlocked()));
}

std::vector<std::string> KelmBiGameEventModelProvider::GetCurrentSubGoals() const {
    // Tested before the empty list, so that a player who has claimed everything and has no active
    // group left counts as cleared, not as uninitialized.
    if (_localQuestsSystem && _localQuestsSystem->HasClaimedAllQuests())
        return {ALL_CONTENT_CLEARED_SUBGOAL};
    if (!_localQuestsSystem || _localQuestsSystem->ActiveQuestGroups().empty())
        return {DEFAULT_SUB_GOAL};

    // Only the group at the front is searched, even if others are active.
    for (const auto& quest : _localQuestsSystem->ActiveQuestGroups().front()->Quests())
        if (!quest->IsClaimed())
            return {quest->Model().staticModel->id};
    // Each quest of the group is claimed. The list still has one entry, but it names no quest.
    return {std::string()};
}

int KelmBiGameEventModelProvider::GetAdsViewed() const {
    return _videoAdSystem->TotalVideosWatched();
}

std::vector<std::string> KelmBiGameEventModelProvider::GetPlayerTags() const {
    return {_userModel->player_tag_1()};
}

OrderedMap<std::string, double> KelmBiGameEventModelProvider::GetCurrentResources() const {
    OrderedMap<std::string, double> amounts;
    // Without a resources system the map stays empty.
    if (_resourcesSystem)
        for (const auto& resource : _resourcesSystem->Resources())
            amounts[resource->Resource()] = resource->Amount();
    return amounts;
}

} // namespace Velkaro::Kelm
