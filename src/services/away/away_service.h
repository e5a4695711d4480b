#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/installer.h"
#include "kernel/settings/project_wide_settings.h"

#include <memory>
#include <string>

namespace Velkaro::Core {

/// What happened in the game while the player was away.
class IAwaySimulationResult {
public:
    virtual ~IAwaySimulationResult() = default;

    /// By resource name.
    virtual const OrderedMap<std::string, double>& CurrenciesGenerated() const = 0;
    virtual int SimulatedSeconds() const = 0;
    virtual int RealTimeElapsed() const = 0;
    virtual void ApplyMultipier(float multiplier) = 0;
};

/// The game's clock and its limits on the time away, all in seconds.
class IAwayTimeService {
public:
    virtual ~IAwayTimeService() = default;

    virtual int GetCurrentTime() const = 0;
    virtual int GetBaseTimeAwayLimit() const = 0;
    /// When the player left.
    virtual int CalculateTimeAwayStartTime() const = 0;
    virtual int GetCurrentTimeAwayLimit() const = 0;
};

/// Plays the game forward.
class IAwaySimulatorService {
public:
    virtual ~IAwaySimulatorService() = default;

    virtual std::shared_ptr<IAwaySimulationResult> SimulateGame(int secondsToSimulate, int realSeconds) = 0;
};

/// How long the player was away, in seconds. The game binds the two services above.
class IAwayService {
public:
    virtual ~IAwayService() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    /// Negative when the clock has gone back.
    virtual int CalculateRealTimeAway() const = 0;
    /// From 0 to the limit.
    virtual int CalculateLimitedTimeAway() const = 0;
    virtual int CalculateTimeAwayLimit() const = 0;
    virtual std::shared_ptr<IAwaySimulationResult> SimulateGame(int seconds, int realSeconds) = 0;
};

class AwayService : public IAwayService {
public:
    static void Describe(Type<AwayService>& type);

    void Initialize() override {}
    void Dispose() override {}
    int CalculateRealTimeAway() const override;
    int CalculateLimitedTimeAway() const override;
    int CalculateTimeAwayLimit() const override;
    std::shared_ptr<IAwaySimulationResult> SimulateGame(int seconds, int realSeconds) override;

private:
    Injected<IAwayTimeService> _timeService;
    Injected<IAwaySimulatorService> _simulationService;
};

/// "settings/AwaySettings.yaml". Times are in seconds.
class AwaySettings : public ProjectWideSettings<AwaySettings> {
public:
    static void Describe(Type<AwaySettings>& type);

    void SetupFirstTime() override;

    int baseTimeAwayLimit = 0;
    bool forceAwayTime = false;
    int forcedTime = 0;
};

/// Binds `IAwayService`, for a game's own installer to run.
class AwayDomainInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

/// The same, for a scene.
class AwayModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
