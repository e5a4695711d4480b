#pragma once

#include "city/simulation/zones/zones_events.h"
#include "engine/container/injected.h"
#include "kernel/singletons/singleton.h"
#include "modules/fwd.h"

#include <optional>

namespace Velkaro::Kelm {

/// The saved form of the builders. Those that are free are a resource, and saved as one.
struct BuildersSystemPersistentModel {
    static void Describe(Type<BuildersSystemPersistentModel>& type);

    int additionalBuilders = 0;
};

/// Takes a builder for each timed build, and gives it back at the end.
class BuildersSystem : public Core::Singleton<BuildersSystem>, public IZonesObserver {
public:
    static void Describe(Type<BuildersSystem>& type);

    bool CanStartBuilding() const;
    /// How many more there can be than the resource's definition says.
    int AdditionalBuilders() const { return _additionalBuilders; }
    void SetAdditionalBuilders(int count) { _additionalBuilders = count; }
    /// The new builder is free.
    void AddAdditionalBuilder();

    BuildersSystemPersistentModel GeneratePersistentModel() const { return {_additionalBuilders}; }
    void LoadPersistentModel(const std::optional<BuildersSystemPersistentModel>& model);

    void OnZoneStartBuilding(ZoneController& zone) override;
    void OnZoneEndBuilding(ZoneController& zone) override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<IKelmZonesSystem> _zonesSystem;
    Ref<Prototype::IResourceController> _buildersController;
    int _additionalBuilders = 0;
};

} // namespace Velkaro::Kelm
