#pragma once

#include "engine/core/math.h"
#include "engine/scene/installer.h"
#include "services/fwd.h"

namespace Velkaro::Kelm {

/// Makes up for the time that the game was closed.
class IGameAwayService {
public:
    virtual ~IGameAwayService() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    /// Advances the build timers at once, and works out the yields without paying them. Null in a new game.
    /// The amounts go by the names of `eResource`.
    virtual std::shared_ptr<Core::IAwaySimulationResult> SimulateAway() = 0;
    /// Flies each positive amount from that point of the canvas; prosperity is put aside at the town hall.
    virtual void ClaimSimulation(const Core::IAwaySimulationResult& result, Vec2 uiFrom) = 0;
};

class GameAwayInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Kelm
