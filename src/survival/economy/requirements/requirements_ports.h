#pragma once

#include "survival/world/shared/debug_data.h"

#include <memory>
#include <string>

namespace Velkaro::Drovane {

class IRequirement;

/// Told when one requirement holds.
class IRequirementSatisfied {
public:
    virtual ~IRequirementSatisfied() = default;

    virtual void OnRequirementSatisfied(IRequirement& requirement) = 0;
};

/// Told, on the object of a requirements behaviour, when all of its requirements hold.
class IAllRequirementsSatisfied {
public:
    virtual ~IAllRequirementsSatisfied() = default;

    virtual void OnAllRequirementsSatisfied() = 0;
};

/// A condition that checks itself when its channel is notified, and reports when it holds.
class IRequirement {
public:
    virtual ~IRequirement() = default;

    /// It wants to leave its channels.
    virtual bool ShouldBeRemoved() const = 0;
    virtual void SetRequirementSatisfied(IRequirementSatisfied* listener) = 0;
    virtual bool Satisfied() const = 0;
    /// May tell the listener that it now holds.
    virtual void Check() = 0;
};

/// A requirement subscribed to a channel, with the object it belongs to for the log.
struct RequirementCheckerConfig {
    std::shared_ptr<IDebugData> DebugData;
    IRequirement* Receiver = nullptr;
};

/// The channels that whatever changes state notifies.
namespace RequirementsCommonChannels {
inline const std::string Currency = "CURRENCY";
inline const std::string Zones = "ZONES";
inline const std::string Statistics = "STATISTICS";
inline const std::string FixedWorkers = "FIXEDWORKERS";
inline const std::string PriceAreas = "PRICEAREAS";
} // namespace RequirementsCommonChannels

/// What level objects ask to hold before they act: each channel re-checks the requirements subscribed to it.
class IRequirementsSystem {
public:
    virtual ~IRequirementsSystem() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    /// Once per config and channel.
    virtual void Subscribe(const std::string& channel, const RequirementCheckerConfig& config) = 0;
    /// Every subscribed requirement checks itself, in subscription order; one that throws or wants to leave is
    /// unsubscribed after the walk.
    virtual void Notify(const std::string& channel) = 0;
    virtual void UnSubscribe(const std::string& channel, const RequirementCheckerConfig& config) = 0;
};

/// The requirements of one scene object together.
class IRequirementsBehaviour {
public:
    virtual ~IRequirementsBehaviour() = default;

    virtual bool AllRequirementsAreSatisfied() const = 0;
    /// With false, requirements that come to hold during these checks do not reach the listener.
    virtual void CheckAllRequirements(bool callListener) = 0;
};

} // namespace Velkaro::Drovane
