/*
 * Decides when the scripted tutorials may begin and when they count as done, by reading live game
 * state on each call. ShouldStart mostly asks for an idle main menu plus a game condition, and
 * ShouldBeCompleted asks whether the player has already reached the goal. The conditions keep no
 * progress of their own, so a goal reached outside its tutorial counts too.
 */
#include "city/progression/tutorials/tutorial_conditions.h"

#include "city/progression/innovations/innovations_system.h"
#include "city/progression/quests/local_quests_system.h"
#include "city/screens/hud/main_menu.h"
#include "city/screens/innovations/innovations_menu.h"
#include "city/screens/kit/ui_system.h"
#include "city/simulation/regions/regions_system.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/reflect/type.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Kelm {
namespace {

// These are asked for in every frame, so they are made once.
const std::string Camp = "CAMP";
const std::string Housing = "HOUSING";
const std::string FirstQuest = "GROUP_01_QUEST_01";
const std::string LevelUpQuest = "GROUP_01_QUEST_02";

constexpr Vec2Int FirstCampCell{8, 22};
// Used in two ways: a camp at exactly 25 is ready for the rank-up tutorial, and one at 26 has
// finished it.
constexpr int LastLevelOfFirstRank = 25;
constexpr int SecondRegion = 2;

// The main menu can be the current one and still be in transition, so both are checked.
bool IsMainMenuIdle(const UISystem& ui) {
    return ui.IsOnMainMenu() && !ui.mainMenu->IsTransitioning();
}

bool IsGatheringUnlocked(const InnovationsSystem& innovations) {
    const auto innovation = innovations.Find("GATHERING");
    return innovation && innovation->IsUnlocked();
}

// The comparison is strict: with level 1 a camp at 1 does not count and one at 2 does. Without
// camps the answer is false.
bool HasCampAbove(const IKelmZonesSystem& zones, int level) {
    return std::ranges::any_of(zones.FindAll(Camp),
                               [&](const ZoneController* zone) { return zone->Model().Level() > level; });
}

} // namespace

void InitialTutorialConditions::Describe(Type<InitialTutorialConditions>& type) {
    type.Inject<&InitialTutorialConditions::_zonesSystem>();
}

bool InitialTutorialConditions::ShouldBeCompleted() {
    return _zonesSystem->Count(Camp) > 0;
}

void BerriesTutorialConditions::Describe(Type<BerriesTutorialConditions>& type) {
    type.Inject<&BerriesTutorialConditions::_innovationsSystem>();
    type.Inject<&BerriesTutorialConditions::_uiSystem>();
    type.Inject<&BerriesTutorialConditions::_zonesSystem>();
    type.Inject<&BerriesTutorialConditions::_zonesUseCases>();
}

bool BerriesTutorialConditions::ShouldBeCompleted() {
    return _zonesSystem->Count(Camp) > 1;
}

bool BerriesTutorialConditions::ShouldStart() {
    return IsGatheringUnlocked(*_innovationsSystem) && _zonesUseCases->CanBeBuilt(Camp) && IsMainMenuIdle(*_uiSystem);
}

void HousingsTutorialConditions::Describe(Type<HousingsTutorialConditions>& type) {
    type.Inject<&HousingsTutorialConditions::_uiSystem>();
    type.Inject<&HousingsTutorialConditions::_resourcesSystem>();
    type.Inject<&HousingsTutorialConditions::_zonesSystem>();
    type.Inject<&HousingsTutorialConditions::_zonesUseCases>();
}

bool HousingsTutorialConditions::ShouldBeCompleted() {
    return _zonesSystem->Count(Housing) > 1;
}

bool HousingsTutorialConditions::ShouldStart() {
    if (!IsMainMenuIdle(*_uiSystem))
        return false;
    const auto population = _resourcesSystem->Find(eResource::POPULATION);
    // Full means at or over the cap, so 10 of 10 passes and 9 of 10 does not.
    return population->Amount() >= population->MaxAmount() && _zonesUseCases->CanBeBuilt(Housing);
}

void InnovationsTutorialConditions::Describe(Type<InnovationsTutorialConditions>& type) {
    type.Inject<&InnovationsTutorialConditions::_innovationsSystem>();
    type.Inject<&InnovationsTutorialConditions::_resourcesSystem>();
    type.Inject<&InnovationsTutorialConditions::_uiSystem>();
}

bool InnovationsTutorialConditions::ShouldBeCompleted() {
    // Ends on the same innovation that BerriesTutorialConditions waits for, so finishing this one
    // meets part of that one's start condition.
    return IsGatheringUnlocked(*_innovationsSystem);
}

bool InnovationsTutorialConditions::ShouldStart() {
    const Ref<UISystem> ui = _uiSystem.Get();
    // The innovations menu itself has to be on top here, so IsMainMenuIdle cannot be used; only
    // its transition check is repeated. The address is taken of the object behind the reference,
    // to compare it with what TopMostMenu returns.
    return _resourcesSystem->Find(eResource::INNOVATION)->Amount() > 0 && ui->TopMostMenu() == &*ui->innovationsMenu &&
           !ui->mainMenu->IsTransitioning();
}

void LevelUpTutorialConditions::Describe(Type<LevelUpTutorialConditions>& type) {
    type.Inject<&LevelUpTutorialConditions::_uiSystem>();
    type.Inject<&LevelUpTutorialConditions::_zonesSystem>();
    type.Inject<&LevelUpTutorialConditions::_localQuestsSystem>();
}

bool LevelUpTutorialConditions::ShouldBeCompleted() {
    return HasCampAbove(*_zonesSystem, 1);
}

bool LevelUpTutorialConditions::ShouldStart() {
    // These checks come first, so an unknown quest id is looked up here, and logged by FindQuest,
    // only once a camp exists and the menu is idle.
    if (_zonesSystem->Count(Camp) == 0 || !IsMainMenuIdle(*_uiSystem))
        return false;
    const ILocalQuestController* quest = _localQuestsSystem->FindQuest(LevelUpQuest);
    return quest && !quest->IsCompleted();
}

void QuestsTutorialConditions::Describe(Type<QuestsTutorialConditions>& type) {
    type.Inject<&QuestsTutorialConditions::_uiSystem>();
    type.Inject<&QuestsTutorialConditions::_localQuestsSystem>();
}

bool QuestsTutorialConditions::ShouldBeCompleted() {
    const ILocalQuestController* quest = _localQuestsSystem->FindQuest(FirstQuest);
    // A quest missing from the game data counts as done, so the tutorial does not stay open for a
    // quest that can never be claimed.
    return !quest || quest->IsClaimed();
}

bool QuestsTutorialConditions::ShouldStart() {
    if (!IsMainMenuIdle(*_uiSystem))
        return false;
    const ILocalQuestController* quest = _localQuestsSystem->FindQuest(FirstQuest);
    // True only between completing the quest and claiming its reward.
    return quest && quest->IsCompleted() && !quest->IsClaimed();
}

void RankUpTutorialConditions::Describe(Type<RankUpTutorialConditions>& type) {
    type.Inject<&RankUpTutorialConditions::_uiSystem>();
    type.Inject<&RankUpTutorialConditions::_zonesSystem>();
    type.Inject<&RankUpTutorialConditions::_zonesUseCases>();
}

bool RankUpTutorialConditions::ShouldBeCompleted() {
    return HasCampAbove(*_zonesSystem, LastLevelOfFirstRank);
}

bool RankUpTutorialConditions::ShouldStart() {
    const KelmZoneController* zone = _zonesUseCases->GetBuildingInCell(FirstCampCell);
    // The level must equal 25, so a camp already past it does not start this. The zone is tested
    // first because the cell may hold no building.
    return zone && zone->Model().Level() == LastLevelOfFirstRank && _zonesUseCases->CanLevelUp(*zone) &&
           IsMainMenuIdle(*_uiSystem);
}

void RegionsTutorialConditions::Describe(Type<RegionsTutorialConditions>& type) {
    type.Inject<&RegionsTutorialConditions::_uiSystem>();
    type.Inject<&RegionsTutorialConditions::_regionsSystem>();
}

bool RegionsTutorialConditions::ShouldStart() {
    const RegionController* region = _regionsSystem->Find(SecondRegion);
    // Tests the unlocked state, not the moment of unlocking, so it can pass long after the region
    // opened.
    return region && region->IsUnlocked() && IsMainMenuIdle(*_uiSystem);
}

} // namespace Velkaro::Kelm
