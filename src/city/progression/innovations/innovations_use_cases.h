#pragma once

#include "city/progression/innovations/innovations_system.h"
#include "engine/container/injected.h"
#include "modules/fwd.h"

namespace Velkaro::Kelm {

enum class eFeatureType;

class InnovationsSystem;

/// Buys innovations, and is the one place that answers what they keep locked.
class InnovationsUseCases : public Core::Singleton<InnovationsUseCases> {
public:
    static void Describe(Type<InnovationsUseCases>& type);

    /// Requirements, price, tier and the one before it in its category all allow it. False for an unknown id.
    bool CanUnlockInnovation(std::string_view innovationId) const;
    /// Does nothing unless `CanUnlockInnovation`.
    void UnlockInnovation(std::string_view innovationId);
    /// Its tier is reached, and it is begun or could be.
    bool IsCategoryUnlocked(std::string_view categoryId) const;
    bool IsTierUnlocked(int tier) const;

    /// The first that names the zone, bought or not; or null.
    std::shared_ptr<InnovationController> GetInnovationLockingBuild(std::string_view zoneId) const;
    bool IsZoneBuildLockedByInnovation(std::string_view zoneId) const;
    /// The first unbought one that caps the zone at this level or below; or null.
    std::shared_ptr<InnovationController> GetInnovationLockingLevelUp(std::string_view zoneId, int level) const;
    bool IsZoneLevelLockedByInnovation(std::string_view zoneId, int level) const;
    bool IsBonusLocked(std::string_view bonusId) const;
    bool CanZoneUseFeature(std::string_view zoneId, eFeatureType feature) const;

private:
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<InnovationsSystem> _innovationsSystem;
};

} // namespace Velkaro::Kelm
