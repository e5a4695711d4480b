/*
 * Runs one mission: it builds the goals and effects from the static row, counts the time and
 * switches the effects on and off. Completion depends on the goals alone. The constructor creates
 * the effects without applying them; that waits for ApplyEffects or ApplyEffectsToZone.
 */
#include "city/progression/missions/mission_controller.h"

#include "city/progression/goals/goal_utils.h"
#include "engine/container/container.h"
#include "kernel/singletons/singleton_behaviour.h"

namespace Velkaro::Kelm {

std::string MissionGoalModel::GetGoalDescription() const {
    return GoalUtils::GetGoalDescription(_goalId);
}

MissionModel::MissionModel(std::shared_ptr<const MissionStaticModel> staticModel)
    : _staticModel(std::move(staticModel)) {
    for (const auto& [key, goal] : _staticModel->Goals())
        _goals.push_back(std::make_shared<MissionGoalModel>(goal.id, goal.value));
}

bool MissionModel::HasGoal(std::string_view goalId) const {
    return std::ranges::any_of(_goals, [&](const auto& goal) { return goal->HasGoal(goalId); });
}

bool MissionModel::IsCompleted() const {
    return std::ranges::all_of(_goals, &MissionGoalModel::IsCompleted);
}

MissionController::MissionController(MissionModel model, const EffectTable& missionEffects) : _model(std::move(model)) {
    const MissionStaticModel& row = _model.StaticModel();
    // Effects and values are paired by index up to the shorter list, so three effects with two
    // values give two pairs. An id missing from the table is skipped together with its value, so
    // later pairs do not shift.
    for (std::size_t i = 0; i < std::min(row.effects.size(), row.effectValues.size()); ++i)
        if (const auto effect = ValueOr(missionEffects, row.effects[i]))
            _effects.push_back(Core::DIContainerFinder::Current().Create<MissionEffect>(effect, row.effectValues[i]));
}

void MissionController::Tick(float deltaTime) {
    // Nothing clamps the clock: with a duration of 60, a tick of 1 at 59.5 gives 60.5 and a
    // remaining time of -0.5.
    if (_model.HasDuration() && !IsCompleted())
        _model.timeElapsed += deltaTime;
}

void MissionController::ApplyEffects() {
    for (const auto& effect : _effects)
        effect->Apply();
}

void MissionController::DeapplyEffects() {
    for (const auto& effect : _effects)
        effect->Deapply();
}

void MissionController::ApplyEffectsToZone(IKelmZoneController& zone) {
    for (const auto& effect : _effects)
        effect->TryApplyToZone(zone);
}

} // namespace Velkaro::Kelm
