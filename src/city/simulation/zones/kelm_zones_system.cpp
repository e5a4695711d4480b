/*
 * Adds to the general zones system what the city needs: start-up and shutdown of the slots, a
 * typed template lookup and a refresh of attributes after a load. Each override calls the base
 * first. The installer decides which classes stand behind the interfaces that the other services
 * ask for.
 */
#include "city/simulation/zones/kelm_zones_system.h"

#include "city/simulation/zones/kelm_zones_events_emitter.h"
#include "city/simulation/zones/kelm_zones_services.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "city/simulation/zones/slots_use_cases.h"
#include "engine/container/container.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

std::shared_ptr<const KelmZoneStaticModel>
IKelmZonesSystem::FindKelmStaticModel(std::string_view zoneTemplateId) const {
    // Also null for a template that exists but is of another kind, so one null test covers both
    // cases.
    return std::dynamic_pointer_cast<const KelmZoneStaticModel>(FindStaticModel(zoneTemplateId));
}

void KelmZonesSystem::Describe(Type<KelmZonesSystem>& type) {
    type.Base<ZonesSystem>();
    type.Inject<&KelmZonesSystem::_slotsUseCases>();
}

void KelmZonesSystem::Initialize() {
    ZonesSystem::Initialize();
    _slotsUseCases->Initialize();
}

void KelmZonesSystem::Dispose() {
    ZonesSystem::Dispose();
    _slotsUseCases->Dispose();
}

void KelmZonesSystem::LoadPersistentModel(const std::optional<ZoneSystemPersistentModel>& model) {
    ZonesSystem::LoadPersistentModel(model);
    // Only now does each zone have all its neighbours.
    for (KelmZoneController* zone : KelmZones())
        zone->Attributes().Refresh();
}

void KelmZonesModuleInstaller::InstallBindings(Container& container) {
    // Bound under both interfaces, because `KelmZonesUseCases` asks for the narrower one while
    // general code knows only `IZonesSystem`.
    container.Bind<KelmZonesSystem>().As<IKelmZonesSystem, IZonesSystem>();
    container.Bind<KelmZonesStaticModelsProvider>().As<IZonesStaticModelsProvider>();
    container.Bind<KelmZonesEventsEmitter>().As<IZonesEventsEmitter>();
    container.Bind<KelmZonesFactory>().As<IZonesFactory>();
    container.Bind<KelmZonesPersistenceLoadService>().As<IZonesPersistenceLoadService>();
    container.Bind<KelmZonesUseCases>();
}

} // namespace Velkaro::Kelm
