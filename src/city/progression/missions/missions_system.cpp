/*
 * Runs the mission cycle: a timer leads to an offer, opening the offer starts a mission, and a
 * claim or a timeout ends it and lets the timer run again. A countdown of missions without a time
 * limit decides whether a petition or a crisis is preferred next. The requirements service filters
 * the candidates by statistics, both when an offer is made and when it is opened. The use case
 * pays the rewards that the system hands back once the mission has ended.
 */
#include "city/progression/missions/missions_system.h"

#include "city/progression/missions/missions_events.h"
#include "city/screens/rewards/flying_rewards_service.h"
#include "city/simulation/game/game_static_model.h"
#include "city/simulation/resources/resource.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "modules/resources/resources_system.h"
#include "modules/statistics/statistics.h"

namespace Velkaro::Kelm {

void MissionsSystem::Describe(Type<MissionsSystem>& type) {
    type.Inject<&MissionsSystem::_gameStaticModel>();
    type.Inject<&MissionsSystem::_globalsSystem>();
    type.Inject<&MissionsSystem::_missionsEventsListener>();
    type.Inject<&MissionsSystem::_missionsEventsEmitter>();
    type.Inject<&MissionsSystem::_missionsRequirementsService>();
}

void MissionsSystem::InitializeInternal() {
    _currentMission.reset();
    DrawOfferInterval();
    DrawCrisisCountdown();
    _isNewMissionAvailable = false;
    _missionsEventsListener->Initialize();
}

void MissionsSystem::DisposeInternal() {
    _currentMission.reset();
    _missionsEventsListener->Dispose();
}

void MissionsSystem::Tick(float deltaTime) {
    if (_currentMission) {
        _currentMission->Tick(deltaTime);
        // The mission is disposed of before the event goes out, so handlers find none running and
        // its effects already undone.
        if (_currentMission->Model().HasDuration() && _currentMission->TimesOut()) {
            DisposeMission();
            _missionsEventsEmitter->OnMissionTimesOut();
        }
        // The offer timer stands still while a mission runs.
        return;
    }
    _nextMissionTimeElapsed += deltaTime;
    // The excess is dropped: with an interval of 60, an elapsed 60.3 restarts at 0. The timer also
    // runs while an offer waits, so the same offer can be announced again.
    if (_nextMissionTimeElapsed >= static_cast<float>(_nextMissionTime)) {
        _nextMissionTimeElapsed = 0;
        TryMakeMissionAvailable();
    }
}

void MissionsSystem::GenerateMissionAvailable() {
    // Reading the flag also clears it, so one offer starts at most one mission.
    if (!std::exchange(_isNewMissionAvailable, false))
        return;
    // Candidates are gathered anew, since statistics may have changed while the offer waited.
    const auto mission = PickMission();
    if (!mission)
        return DrawOfferInterval();

    _currentMission = std::make_shared<MissionController>(MissionModel(mission), _gameStaticModel->missionEffects);
    _currentMission->ApplyEffects();
    _currentMissionCompleteNotified = false;
    // From a countdown of 2, two missions without a limit bring it to 0 and the next pick prefers
    // a crisis, whose start draws a new countdown. If no crisis qualifies, a petition takes its
    // place and the count goes to -1, which still means due. The draw comes before the decrement,
    // so a crisis without a duration already counts against the new value.
    if (_nextCrisis <= 0 && mission->GetType() == eMissionType::CRISIS)
        DrawCrisisCountdown();
    if (!_currentMission->Model().HasDuration())
        --_nextCrisis;
    DrawOfferInterval();
    _missionsEventsEmitter->OnMissionStarted();
}

std::optional<MissionStaticModel::RewardMap> MissionsSystem::ClaimCurrentMission() {
    if (!HasCompletedCurrentMission())
        return std::nullopt;
    // Copied first, because DisposeMission releases the controller through which the rewards are
    // reached.
    MissionStaticModel::RewardMap rewards = _currentMission->Model().StaticModel().Rewards();
    DisposeMission();
    // Time spent waiting for the offer to be opened has been added to the timer, and would
    // otherwise shorten the wait for the next one.
    _nextMissionTimeElapsed = 0;
    _missionsEventsEmitter->OnMissionClaimed();
    return rewards;
}

void MissionsSystem::NotifyMissionProgress(const std::string& statisticId) {
    if (!_currentMission || !_currentMission->Model().HasGoal(statisticId))
        return;
    // Completion is tested first, so the flag is set only by a completed mission. The first notice
    // after completion raises OnMissionCompleted, and later ones count as progress.
    if (_currentMission->IsCompleted() && !std::exchange(_currentMissionCompleteNotified, true))
        _missionsEventsEmitter->OnMissionCompleted();
    else
        _missionsEventsEmitter->OnMissionProgressAdded();
}

MissionsSystem::Missions MissionsSystem::Candidates() const {
    Missions candidates;
    for (const auto& mission : Core::RecordsOf(_gameStaticModel->missions))
        if (_missionsRequirementsService->MissionMeetsRequirements(*mission))
            candidates.push_back(mission);
    return candidates;
}

std::shared_ptr<const MissionStaticModel> MissionsSystem::PickMission() const {
    Missions candidates = Candidates();
    // A mission whose type does not parse has no value here, so it counts as another type.
    const auto isOtherType = [wanted = GetNextMissionType()](const auto& mission) {
        return mission->GetType() != wanted;
    };
    // The filter applies only if some candidate has the wanted type. With a crisis due and just
    // two petitions qualifying, both stay in the draw.
    if (!std::ranges::all_of(candidates, isOtherType))
        std::erase_if(candidates, isOtherType);
    return candidates.empty() ? nullptr : candidates[Random().Range(0, static_cast<int>(candidates.size()))];
}

// Only checks that something qualifies; the mission itself is picked when the offer is opened.
void MissionsSystem::TryMakeMissionAvailable() {
    if (Candidates().empty())
        return DrawOfferInterval();
    _isNewMissionAvailable = true;
    _missionsEventsEmitter->OnMissionAvailable();
}

// Needs a current mission, which both callers check. Effects are undone before the reset, as the
// controller that undoes them is released by it.
void MissionsSystem::DisposeMission() {
    _currentMission->DeapplyEffects();
    _currentMission.reset();
    _currentMissionCompleteNotified = false;
}

void MissionsSystem::DrawOfferInterval() {
    _nextMissionTime = Random().Range(_globalsSystem->GetInt("missions-generation-min"),
                                      _globalsSystem->GetInt("missions-generation-max"));
}

void MissionsSystem::DrawCrisisCountdown() {
    _nextCrisis = Random().Range(_globalsSystem->GetInt("missions-petitions-min"),
                                 _globalsSystem->GetInt("missions-petitions-max"));
}

void MissionsRequirementsService::Describe(Type<MissionsRequirementsService>& type) {
    type.Inject<&MissionsRequirementsService::_statisticsSystem>();
}

// All requirements have to hold, and a mission without any qualifies.
bool MissionsRequirementsService::MissionMeetsRequirements(const MissionStaticModel& mission) const {
    return std::ranges::all_of(mission.Requirements(),
                               [this](const auto& entry) { return MeetRequirement(entry.second); });
}

bool MissionsRequirementsService::MeetRequirement(const MissionRequirementStaticModel& requirement) const {
    const int statistic = _statisticsSystem->GetInt(requirement.id, Prototype::eStatisticScope::MAP);
    // The statistic stands on the left: LESS with a value of 5 passes at 4 and fails at 5.
    switch (requirement.comparison) {
    case eOperator::LESS: return statistic < requirement.value;
    case eOperator::LESS_OR_EQUAL: return statistic <= requirement.value;
    case eOperator::EQUAL: return statistic == requirement.value;
    case eOperator::NOT_EQUAL: return statistic != requirement.value;
    case eOperator::GREATER: return statistic > requirement.value;
    case eOperator::GREATER_OR_EQUAL: return statistic >= requirement.value;
    }
    // Reached only by a value outside the named operators, which then fails the requirement.
    return false;
}

void MissionsUseCases::Describe(Type<MissionsUseCases>& type) {
    type.Inject<&MissionsUseCases::_resourcesSystem>();
    type.Inject<&MissionsUseCases::_missionsSystem>();
    type.Inject<&MissionsUseCases::_flyingRewardsService>();
}

void MissionsUseCases::ClaimMission() {
    // The mission ends before anything is paid, so a second call finds no rewards.
    const auto rewards = _missionsSystem->ClaimCurrentMission();
    if (!rewards)
        return Log::Error("Cannot claim current quest");
    for (const auto& [id, amount] : *rewards) {
        // This id goes to the flying rewards service and skips the resource lookup. An unknown id
        // is logged, and the remaining rewards are still paid.
        if (id == "prosperity")
            _flyingRewardsService->SendRewardFlyingFromUI(eResource::PROSPERITY, amount, Vec2(0));
        else if (const auto resource = _resourcesSystem->Find(id))
            resource->Add(amount);
        else
            Log::Error("#MISSIONS# Cannot claim resource {}", id);
    }
}

} // namespace Velkaro::Kelm
