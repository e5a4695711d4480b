#pragma once

#include "city/simulation/zones/zones_events.h"
#include "engine/container/injected.h"
#include "kernel/fwd.h"
#include "kernel/singletons/singleton.h"

namespace Velkaro::Kelm {

class MissionsSystem;
class UISystem;

/// Answers what happens to a mission with a sound, and keeps the screens in step.
class MissionsEventsEmitter : public Core::Singleton<MissionsEventsEmitter> {
public:
    static void Describe(Type<MissionsEventsEmitter>& type);

    void OnMissionStarted();
    void OnMissionAvailable();
    void OnMissionProgressAdded();
    void OnMissionCompleted();
    void OnMissionClaimed();
    /// Ends the game.
    void OnMissionTimesOut();

private:
    Injected<Core::ISoundService> _soundService;
    Injected<UISystem> _uiSystem;
};

/// Gives new zones the current mission's effects, once a game has added it to the zones system's observers.
class MissionsEventsListener : public Core::Singleton<MissionsEventsListener>, public IZonesObserver {
public:
    static void Describe(Type<MissionsEventsListener>& type);

    void OnZoneStartBuilding(ZoneController& zone) override;
    void OnZoneEndBuilding(ZoneController& zone) override;

private:
    Injected<Core::ISoundService> _soundService;
    Injected<MissionsSystem> _missionsSystem;
};

} // namespace Velkaro::Kelm
