#pragma once

#include "city/progression/missions/mission_controller.h"
#include "kernel/singletons/singleton.h"
#include "modules/fwd.h"

namespace Velkaro::Kelm {

class GameStaticModel;

class MissionsEventsEmitter;
class MissionsEventsListener;
class MissionsRequirementsService;

/// Offers one mission at a time: a few petitions, then a crisis. Nothing of it is saved.
/// The city's root neither initialises nor ticks it, so it stays idle in the game.
class MissionsSystem : public Core::Singleton<MissionsSystem> {
public:
    static void Describe(Type<MissionsSystem>& type);

    void Tick(float deltaTime) override;

    /// Null when none is running.
    MissionController* CurrentMission() const { return _currentMission.get(); }
    /// An offer waits to be opened.
    bool IsNewMissionAvailable() const { return _isNewMissionAvailable; }
    bool IsMissionActive() const { return _currentMission != nullptr; }
    bool HasCompletedCurrentMission() const { return _currentMission && _currentMission->IsCompleted(); }
    eMissionType GetNextMissionType() const { return _nextCrisis <= 0 ? eMissionType::CRISIS : eMissionType::PETITION; }

    /// Turns a waiting offer into the current mission, or drops it when no mission qualifies any more.
    void GenerateMissionAvailable();
    /// Ends a completed mission, and gives the rewards that are to be paid.
    std::optional<MissionStaticModel::RewardMap> ClaimCurrentMission();
    void NotifyMissionProgress(const std::string& statisticId);

private:
    using Missions = std::vector<std::shared_ptr<const MissionStaticModel>>;

    void InitializeInternal() override;
    void DisposeInternal() override;

    Missions Candidates() const;
    /// Of the type that is due, if any qualifies; null when no mission does.
    std::shared_ptr<const MissionStaticModel> PickMission() const;
    void TryMakeMissionAvailable();
    void DisposeMission();
    void DrawOfferInterval();
    void DrawCrisisCountdown();

    Injected<GameStaticModel> _gameStaticModel;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    float _nextMissionTimeElapsed = 0;
    int _nextMissionTime = 0;
    /// Missions without a time limit that are still to come before a crisis is due.
    int _nextCrisis = 0;
    bool _currentMissionCompleteNotified = false;
    std::shared_ptr<MissionController> _currentMission;
    bool _isNewMissionAvailable = false;
    Injected<MissionsEventsListener> _missionsEventsListener;
    Injected<MissionsEventsEmitter> _missionsEventsEmitter;
    Injected<MissionsRequirementsService> _missionsRequirementsService;
};

/// Compares a mission's requirements with the map's statistics.
class MissionsRequirementsService : public Core::Singleton<MissionsRequirementsService> {
public:
    static void Describe(Type<MissionsRequirementsService>& type);

    bool MissionMeetsRequirements(const MissionStaticModel& mission) const;
    bool MeetRequirement(const MissionRequirementStaticModel& requirement) const;

private:
    Injected<Prototype::IStatisticsSystem> _statisticsSystem;
};

class FlyingRewardsService;

class MissionsUseCases : public Core::Singleton<MissionsUseCases> {
public:
    static void Describe(Type<MissionsUseCases>& type);

    /// Ends the completed mission and pays it.
    void ClaimMission();

private:
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<MissionsSystem> _missionsSystem;
    Injected<FlyingRewardsService> _flyingRewardsService;
};

} // namespace Velkaro::Kelm
