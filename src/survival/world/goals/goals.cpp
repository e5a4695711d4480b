/*
 * Counts progress towards a level's goals and reports the result. GoalsService takes kills and
 * resources from the bus, or direct calls, and passes them to the current GoalsGroup, which adds
 * to the matching goals. The group then tells GoalsEventsEmitter, which refreshes the screens and
 * triggers, grants experience, sends analytics and publishes the completion; when the whole group
 * is done it reports the level completed. On a second path, Tick runs the goals timer and reports
 * the level failed when the time is up.
 */
#include "survival/world/goals/goals.h"

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/crypto/hashes.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/text/strings.h"
#include "engine/ui/sprite.h"
#include "kernel/analytics/analytics_events.h"
#include "kernel/analytics/analytics_provider.h"
#include "modules/globals/globals.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/resources/resources_ports.h"
#include "survival/economy/triggers/triggers_ports.h"
#include "survival/world/events/events_service.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/ports/survival_screens.h"

#include <algorithm>

namespace Velkaro::Drovane {

using Engine::Strings::ToUpper;

// any_cast matches only the exact stored type, so a shared and a plain pointer, each to a
// character or to an enemy, are tried one by one. An empty payload, another type or a null pointer
// gives nullopt.
std::optional<eEnemyType> EnemyTypeOf(const std::any& payload) {
    const ICharacterController* character = nullptr;
    if (const auto* shared = std::any_cast<std::shared_ptr<ICharacterController>>(&payload))
        character = shared->get();
    else if (const auto* plain = std::any_cast<ICharacterController*>(&payload))
        character = *plain;
    else if (const auto* enemy = std::any_cast<std::shared_ptr<IDrovaneEnemyCharacterController>>(&payload))
        return *enemy ? std::optional((*enemy)->EnemyType()) : std::nullopt;
    // What the characters' events carry of a dying enemy.
    else if (const auto* enemy = std::any_cast<IDrovaneEnemyCharacterController*>(&payload))
        return *enemy ? std::optional((*enemy)->EnemyType()) : std::nullopt;
    // A character that is not an enemy, or a null one, comes out of the cast as null.
    const auto* enemy = dynamic_cast<const IDrovaneEnemyCharacterController*>(character);
    return enemy ? std::optional(enemy->EnemyType()) : std::nullopt;
}

// Each goal gets a fresh UniqueID, so two goals built from equal parameters can still be told
// apart when a single one is refreshed.
Goal::Goal(const GoalParams& params)
    : GoalType(static_cast<eGoalType>(params.Type)), TargetID(params.TargetId), TargetAmount(params.TargetAmount),
      RequiresOtherGoals(params.HasRequirements), RequiredGoalsNumbers(params.RequirementGoalIndexes),
      OverrideDescription(params.OverrideDescription), CustomDescription(params.CustomDescription),
      UniqueID(Engine::NewUuid()) {}

std::string Goal::ToString() const {
    return fmt::format("Goal of type {} with target {}: {}/{}", EnumName(GoalType), TargetID, CurrentAmount,
                       TargetAmount);
}

// The amount is cut to what is left, so progress does not pass the target: at 8 of 10 with 2
// remaining, adding 5 adds 2. A completed goal ignores further amounts.
void Goal::Add(std::uint32_t amount) {
    if (!IsCompleted())
        CurrentAmount += std::min(amount, RemainingAmount());
}

std::string Goal::GetLocalizedDescription() const {
    // Either way this is a key into the sheet "QUESTS", not finished text. The custom one is used
    // as written, without upper-casing.
    const std::string key = OverrideDescription ? CustomDescription : ToUpper(EnumName(GoalType));
    if (key.empty())
        return {};
    std::string text = Engine::Localization::Get(key, "QUESTS");
    // The target's name must agree with the number shown beside it. With 4 of 5 done, a text using
    // "{remaining}" needs the singular, while one using "{amount}" needs the plural.
    const bool remaining = text.find("{remaining}") != std::string::npos;
    const std::string target = GetLocalizedTargetName(TargetID, remaining ? RemainingAmount() : TargetAmount);
    const auto replace = [&](std::string_view placeholder, const std::string& value) {
        // The search resumes behind the inserted value, so a value that contains its own
        // placeholder cannot make the loop endless.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    };
    replace("{target}", target);
    replace("{current}", std::to_string(CurrentAmount));
    replace("{amount}", std::to_string(TargetAmount));
    replace("{remaining}", std::to_string(RemainingAmount()));
    return text;
}

namespace {

bool TryGetName(std::string_view prefix, const std::string& targetID, std::uint32_t amount, std::string_view sheet,
                std::string& name) {
    if (targetID.empty()) {
        name.clear();
        return false;
    }
    // For the prefix "ENEMY_", the target "ANIMAL_RABBIT" and an amount of 3 the key is
    // "ENEMY_ANIMAL_RABBIT_PLURAL". Amounts of 0 and 1 both use the form without the suffix.
    const std::string key = std::string(prefix) + ToUpper(targetID) + (amount > 1 ? "_PLURAL" : "");
    // A missing key leaves name as it was, so the next lookup in a chain can go on with the same
    // string.
    if (!Engine::Localization::Has(key, sheet))
        return false;
    name = Engine::Localization::Get(key, sheet);
    return true;
}

} // namespace

bool Goal::TryGetResourceName(const std::string& targetID, std::uint32_t amount, std::string& name) {
    return TryGetName("", targetID, amount, "RESOURCES", name);
}

bool Goal::TryGetEnemyName(const std::string& targetID, std::uint32_t amount, std::string& name) {
    return TryGetName("ENEMY_", targetID, amount, "CHARACTERS", name);
}

bool Goal::TryGetNPCName(const std::string& targetID, std::uint32_t amount, std::string& name) {
    return TryGetName("NPC_", targetID, amount, "CHARACTERS", name);
}

std::string Goal::GetLocalizedTargetName(const std::string& targetID, std::uint32_t amount) {
    std::string name;
    // The first sheet entry found wins, in the order resource, enemy, NPC. If none has the key,
    // the raw id is shown.
    if (TryGetResourceName(targetID, amount, name) || TryGetEnemyName(targetID, amount, name) ||
        TryGetNPCName(targetID, amount, name))
        return name;
    return targetID;
}

void GoalsGroup::Describe(Type<GoalsGroup>& type) {
    type.Field<&GoalsGroup::TimeLimit>("TimeLimit");
    type.InjectOptional<&GoalsGroup::_goalsEventsEmitter>();
}

void GoalsGroup::AddGoal(const GoalParams& goalParams) {
    // The position in Goals is the goal's identity elsewhere: requirements and numbered events
    // refer to it, counted from 1. Inserting or reordering would shift those numbers.
    Goals.push_back(std::make_shared<Goal>(goalParams));
}

Goal* GoalsGroup::GetGoal(int index) const {
    return index >= 0 && index < static_cast<int>(Goals.size()) ? Goals[index].get() : nullptr;
}

int GoalsGroup::GetGoalIndex(const Goal& goal) const {
    // Compared by address, so a copy of a goal is not found and gives -1.
    for (std::size_t i = 0; i < Goals.size(); ++i)
        if (Goals[i].get() == &goal)
            return static_cast<int>(i);
    return -1;
}

bool GoalsGroup::IsGoalActive(int index) const {
    const Goal* goal = GetGoal(index);
    return goal && IsGoalActive(*goal);
}

bool GoalsGroup::IsGoalActive(const Goal& goal) const {
    if (!goal.RequiresOtherGoals)
        return true;
    // Requirement numbers count from 1: {1, 3} asks for Goals[0] and Goals[2]. A number with no
    // goal behind it keeps this goal inactive, while an empty list leaves it active.
    return std::all_of(goal.RequiredGoalsNumbers.begin(), goal.RequiredGoalsNumbers.end(), [&](int number) {
        const Goal* required = GetGoal(number - 1);
        return required && required->IsCompleted();
    });
}

// Active means that the requirements are met, so completed goals are listed as well; Goal::Add
// leaves those unchanged.
std::vector<int> GoalsGroup::GetGoalCandidateIndexes() const {
    std::vector<int> active;
    for (std::size_t i = 0; i < Goals.size(); ++i)
        if (IsGoalActive(*Goals[i]))
            active.push_back(static_cast<int>(i));
    return active;
}

bool GoalsGroup::IsCompleted() const {
    // A group without goals counts as completed.
    return std::all_of(Goals.begin(), Goals.end(), [](const auto& goal) { return goal->IsCompleted(); });
}

bool GoalsGroup::HasActiveGoal(eGoalType goalType, const std::string& targetID) const {
    return std::any_of(Goals.begin(), Goals.end(), [&](const auto& goal) {
        // Being active does not rule out being completed, hence the separate check.
        return goal->GoalType == goalType && goal->TargetID == targetID && IsGoalActive(*goal) && !goal->IsCompleted();
    });
}

bool GoalsGroup::IsTargetEnemy(eEnemyType enemyType, const std::string& targetID) {
    // The wildcard is matched with exact case. Other text must parse as an enemy type, or no enemy
    // matches.
    if (targetID == "Any")
        return true;
    const std::optional<eEnemyType> target = ParseEnum<eEnemyType>(targetID);
    if (!target)
        return false;
    // This holds one way only: a tutorial rabbit counts for an ANIMAL_RABBIT goal, but an animal
    // rabbit does not count for a TUTORIAL_RABBIT goal.
    return *target == enemyType || (*target == eEnemyType::ANIMAL_RABBIT && enemyType == eEnemyType::TUTORIAL_RABBIT);
}

void GoalsGroup::RegisterEnemyDeath(eEnemyType enemyType, std::uint32_t amount) {
    ++EnemiesKilled;
    // The candidates are gathered before any amount is added. If goal 2 requires goal 1, the kill
    // that completes goal 1 does not also count for goal 2.
    for (const int index : GetGoalCandidateIndexes())
        if (Goal& goal = *Goals[index]; goal.GoalType == eGoalType::KILL && IsTargetEnemy(enemyType, goal.TargetID))
            AddGoalAmount(amount, goal);
}

void GoalsGroup::RegisterResourceCollected(eResource resource, std::uint32_t amount) {
    const std::string name = EnumName(resource);
    for (const int index : GetGoalCandidateIndexes())
        if (Goal& goal = *Goals[index];
            goal.GoalType == eGoalType::GATHER && Engine::Strings::EqualsIgnoreCase(goal.TargetID, name))
            AddGoalAmount(amount, goal);
}

void GoalsGroup::RegisterTriggerCompleted(const Engine::Component& trigger, const ITriggerable* triggerable) {
    // typeid on a reference gives the class of the actual object, so a derived trigger is matched
    // by its own name.
    const std::string className = ClassName(typeid(trigger));
    // The copied shared pointers keep the goals alive and the walk valid even if a callback
    // changes Goals.
    const std::vector<std::shared_ptr<Goal>> goals = Goals;
    for (const std::shared_ptr<Goal>& goal : goals) {
        if (goal->GoalType != eGoalType::INTERACTION_COMPLETE)
            continue;
        const std::string target = Engine::Strings::ToLower(goal->TargetID);
        // A part of either name is enough: the target "turret" matches any class or triggerable
        // name containing it, in any case. Without a triggerable only the class name is tried.
        if (Engine::Strings::ContainsIgnoreCase(className, target) ||
            (triggerable && Engine::Strings::ContainsIgnoreCase(triggerable->Name(), target)))
            AddGoalAmount(1, *goal);
    }
}

void GoalsGroup::RegisterEvent(const std::string& eventName) {
    for (const int index : GetGoalCandidateIndexes())
        if (Goal& goal = *Goals[index];
            goal.GoalType == eGoalType::EVENT && Engine::Strings::EqualsIgnoreCase(goal.TargetID, eventName))
            AddGoalAmount(1, goal);
}

void GoalsGroup::AddGoalAmount(std::uint32_t amount, Goal& goal) {
    // Read before adding, so that completion is reported only on the step that reaches the target:
    // going from 9 to 10 of 10 calls OnGoalCompleted, and a later hit goes to OnGoalUpdated, which
    // returns early for a completed goal.
    const bool wasCompleted = goal.IsCompleted();
    goal.Add(amount);
    // Without an emitter the progress is still counted, but nobody is told.
    if (!_goalsEventsEmitter)
        return;
    if (!wasCompleted && goal.IsCompleted())
        _goalsEventsEmitter->OnGoalCompleted(*this, goal);
    else
        _goalsEventsEmitter->OnGoalUpdated(*this, goal);
}

void GoalsService::Describe(Type<GoalsService>& type) {
    type.Inject<&GoalsService::_levelEventsEmitter>();
    type.Inject<&GoalsService::_events>();
    type.AfterInject<&GoalsService::OnInjected>();
}

void GoalsService::OnInjected() {
    // Keeps a repeated injection from subscribing again.
    if (_isSubscribed)
        return;
    _events->Subscribe(GameplayEvents::ENEMY_KILLED, {this, &GoalsService::OnEnemyKilled});
    _events->Subscribe(GameplayEvents::RESOURCE_COLLECTED, {this, &GoalsService::OnResourceCollected});
    _isSubscribed = true;
}

// The bus outlives the game scene: a restart would otherwise call a dead service.
GoalsService::~GoalsService() {
    if (EventsService* events = _events.Get())
        events->UnsubscribeAll(*this);
}

GoalsGroup* GoalsService::FindGoalsGroup() const {
    // Only looks in the scene; the group being counted stays as it is.
    return Scenes::FindComponent<GoalsGroup>();
}

float GoalsService::RemainingTime() const {
    const GoalsGroup* group = _currentGoalsGroup.Get();
    // With a limit of 120 and 45 elapsed this gives 75; without a group it gives 0.
    return group ? static_cast<float>(group->TimeLimit) - _elaspedTime : 0;
}

void GoalsService::StartGoalsTimer() {
    _elaspedTime = 0;
    _isTimerActive = true;
}

void GoalsService::AddGoalsTime(float time) {
    // Time is granted by lowering the elapsed time, and the floor at 0 caps the remaining time at
    // the limit: with a limit of 120 and 20 elapsed, adding 30 leaves 120, not 130.
    _elaspedTime = std::max(0.0f, _elaspedTime - time);
}

void GoalsService::RegisterEnemyDeath(eEnemyType enemyType, std::uint32_t amount) {
    // The Register methods drop whatever arrives while nothing is being counted, and this check
    // comes before the group is used.
    if (IsCounting())
        _currentGoalsGroup->RegisterEnemyDeath(enemyType, amount);
}

void GoalsService::RegisterResourceCollected(eResource resource, std::uint32_t amount) {
    if (IsCounting())
        _currentGoalsGroup->RegisterResourceCollected(resource, amount);
}

void GoalsService::RegisterTriggerCompleted(const Engine::Component& trigger, const ITriggerable* triggerable) {
    if (IsCounting())
        _currentGoalsGroup->RegisterTriggerCompleted(trigger, triggerable);
}

void GoalsService::RegisterEvent(const std::string& eventName) {
    if (IsCounting())
        _currentGoalsGroup->RegisterEvent(eventName);
}

void GoalsService::Tick(float deltaTime) {
    const GoalsGroup* group = _currentGoalsGroup.Get();
    if (!group || !_isTimerActive)
        return;
    _elaspedTime += deltaTime;
    if (_elaspedTime >= static_cast<float>(group->TimeLimit))
        OnGoalsTimerEnds();
}

void GoalsService::OnGoalsTimerEnds() {
    // Switched off before the failure is reported, so a following Tick does not report it again.
    _isTimerActive = false;
    _levelEventsEmitter->OnLevelFailed(true);
}

void GoalsService::OnEnemyKilled(const std::any& payload) {
    // Each published kill counts as one; a payload that names no enemy is ignored.
    if (const std::optional<eEnemyType> type = EnemyTypeOf(payload))
        RegisterEnemyDeath(*type, 1);
}

void GoalsService::OnResourceCollected(const std::any& payload) {
    if (const auto* collected = std::any_cast<ResourceCollectedEvent>(&payload))
        RegisterResourceCollected(collected->ResourceType, collected->Amount);
}

// The optional dependencies are tested for null wherever they are used, while the required ones
// are used without a test.
void GoalsEventsEmitter::Describe(Type<GoalsEventsEmitter>& type) {
    type.InjectOptional<&GoalsEventsEmitter::_uiSystem>();
    type.Inject<&GoalsEventsEmitter::_goalsService>();
    type.Inject<&GoalsEventsEmitter::_levelEventsEmitter>();
    type.InjectOptional<&GoalsEventsEmitter::_triggersSystem>();
    type.Inject<&GoalsEventsEmitter::_levelsSystem>();
    type.Inject<&GoalsEventsEmitter::_analyticsProvider>();
    type.Inject<&GoalsEventsEmitter::_events>();
    type.InjectOptional<&GoalsEventsEmitter::_globalsSystem>();
    type.InjectOptional<&GoalsEventsEmitter::_xpResourcesUseCases>();
}

void GoalsEventsEmitter::OnGoalUpdated(GoalsGroup& group, Goal& goal) {
    if (goal.IsCompleted())
        return;
    // The index is worked out again from the group on each report, since the goal itself does not
    // know its position.
    goal.Index = group.GetGoalIndex(goal);
    if (_uiSystem)
        _uiSystem->RefreshGoal(goal.UniqueID);
    if (_triggersSystem)
        _triggersSystem->RefreshTriggers();
}

void GoalsEventsEmitter::OnGoalCompleted(GoalsGroup& group, Goal& goal) {
    goal.Index = group.GetGoalIndex(goal);
    // Experience is granted only for a positive setting and with the use cases present; missing
    // globals count as 0. Without a UI the target position is the origin.
    if (const int experience = _globalsSystem ? _globalsSystem->GetInt(GOALS_XP_GAIN) : 0;
        experience > 0 && _xpResourcesUseCases)
        _xpResourcesUseCases->AddXPFromUI(static_cast<float>(experience),
                                          _uiSystem ? _uiSystem->GoalsXPTargetPosition() : Vec3(0));
    if (_uiSystem)
        _uiSystem->RefreshGoals();
    if (_triggersSystem)
        _triggersSystem->RefreshTriggers();
    SendAnalytics_GoalCompleted(goal.Index);
    // The timer is paused and tracking stopped before the level is reported completed.
    if (group.IsCompleted()) {
        _goalsService->PauseGoalsTimer();
        _goalsService->StopGoalTracking();
        _levelEventsEmitter->OnLevelCompleted();
    }
    // Listeners get a plain Goal* and read its Index, so that must be set by now. For the last
    // goal they hear this after the level's completion has been reported.
    _events->Publish(GameplayEvents::GOAL_COMPLETED, &goal);
    _events->Publish(fmt::format("GOAL_{}_COMPLETED", goal.Number()), &goal);
}

void GoalsEventsEmitter::SendAnalytics_GoalCompleted(int index) {
    // Analytics pads its numbers, unlike the bus: index 2 on level 7 sends "GOAL_03_COMPLETED"
    // with "Level 0007".
    _analyticsProvider->SendEvent(
        Core::DesignEvent(fmt::format("GOAL_{:02}_COMPLETED", index + 1), {},
                          {"Progress", fmt::format("Level {:04}", _levelsSystem->CurrentLevel())}));
}

void GoalsSettings::GoalSetting::Describe(Engine::Type<GoalSetting>& type) {
    type.Field<&GoalSetting::type>("type");
    type.Field<&GoalSetting::icon>("icon");
}

void GoalsSettings::Describe(Engine::Type<GoalsSettings>& type) {
    type.Field<&GoalsSettings::_goalSettings>("_goalSettings");
}

const GoalsSettings::GoalSetting* GoalsSettings::GetGoalSetting(eGoalType type) const {
    if (!_goalSettings)
        return nullptr;
    // The first entry of a type wins. The returned pointer leads into this list, so it lasts only
    // as long as the list is unchanged.
    for (const GoalSetting& setting : *_goalSettings)
        if (setting.type == type)
            return &setting;
    return nullptr;
}

void GoalsInstaller::InstallBindings(Container& container) {
    container.Bind<GoalsEventsEmitter>();
    container.Bind<GoalsService>().As<IGoalsService>();
}

} // namespace Velkaro::Drovane
