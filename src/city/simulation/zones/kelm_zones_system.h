#pragma once

#include "city/simulation/zones/kelm_zone_controller.h"
#include "city/simulation/zones/zones_system.h"
#include "engine/container/injected.h"

namespace Velkaro::Kelm {

/// The zones of the city's map.
class IKelmZonesSystem : public virtual IZonesSystem {
public:
    /// A lazy range of `KelmZoneController*`.
    auto KelmZones() const { return FindAll<KelmZoneController>(); }
    /// Null when there is none.
    std::shared_ptr<const KelmZoneStaticModel> FindKelmStaticModel(std::string_view zoneTemplateId) const;
};

class SlotsUseCases;

class KelmZonesSystem final : public ZonesSystem, public IKelmZonesSystem {
public:
    static void Describe(Type<KelmZonesSystem>& type);

    void Initialize() override;
    void Dispose() override;
    void LoadPersistentModel(const std::optional<ZoneSystemPersistentModel>& model) override;

private:
    Injected<SlotsUseCases> _slotsUseCases;
};

/// Binds the zones system with its services, and `KelmZonesUseCases`.
class KelmZonesModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Kelm
