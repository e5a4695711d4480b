#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "kernel/singletons/singleton.h"

#include <string>

namespace Velkaro::Kelm {

/// Tells the goals that ask for just one zone at some level or tier. Ruins never count as such.
class GoalsUseCases : public Core::Singleton<GoalsUseCases> {
public:
    static void Describe(Type<GoalsUseCases>& type);

    bool IsSingleZoneLevelGoal(const std::string& goal, int targetValue) const;
    bool IsSingleZoneTierGoal(const std::string& goal, int targetValue) const;
    /// False for an unknown template.
    bool IsRuinsZone(std::string_view zoneID) const;

private:
    Injected<IKelmZonesSystem> _zonesSystem;
};

} // namespace Velkaro::Kelm
