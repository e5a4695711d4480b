#pragma once

#include "city/progression/missions/mission_effect.h"
#include "city/progression/missions/mission_static_model.h"

#include <memory>

namespace Velkaro::Kelm {

/// A goal of a running mission. It does not progress: it is done only if its target is 0 or less.
class MissionGoalModel {
public:
    MissionGoalModel(std::string goalId, int targetValue) : _targetValue(targetValue), _goalId(std::move(goalId)) {}

    const std::string& ID() const { return _goalId; }
    bool IsCompleted() const { return _targetValue <= 0; }
    int CurrentValue() const { return 0; }
    std::string GetGoalDescription() const;
    bool HasGoal(std::string_view goalId) const { return _goalId == goalId; }

private:
    int _targetValue;
    std::string _goalId;
};

class MissionModel {
public:
    using GoalList = std::vector<std::shared_ptr<const MissionGoalModel>>;

    explicit MissionModel(std::shared_ptr<const MissionStaticModel> staticModel);

    const MissionStaticModel& StaticModel() const { return *_staticModel; }
    const GoalList& Goals() const { return _goals; }
    bool HasDuration() const { return _staticModel->duration > 0; }
    bool HasGoal(std::string_view goalId) const;
    /// True without goals.
    bool IsCompleted() const;

    /// Seconds.
    float timeElapsed = 0;

private:
    std::shared_ptr<const MissionStaticModel> _staticModel;
    GoalList _goals;
};

/// A running mission: its clock, and what it does to the city.
class MissionController {
public:
    using EffectTable = OrderedMap<std::string, std::shared_ptr<MissionEffectStaticModel>>;

    /// Leaves out the effects that the table lacks, and those without a value.
    MissionController(MissionModel model, const EffectTable& missionEffects);

    const MissionModel& Model() const { return _model; }
    const std::vector<std::shared_ptr<MissionEffect>>& Effects() const { return _effects; }
    bool IsCompleted() const { return _model.IsCompleted(); }
    bool TimesOut() const { return RemainingTime() <= 0; }
    float RemainingTime() const { return static_cast<float>(_model.StaticModel().duration) - _model.timeElapsed; }

    /// The clock stops once the mission is completed.
    void Tick(float deltaTime);
    void ApplyEffects();
    void DeapplyEffects();
    void ApplyEffectsToZone(IKelmZoneController& zone);

private:
    std::vector<std::shared_ptr<MissionEffect>> _effects;
    MissionModel _model;
};

} // namespace Velkaro::Kelm
