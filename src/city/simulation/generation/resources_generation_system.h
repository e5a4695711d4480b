#pragma once

#include "city/simulation/generation/resource_delta_element.h"
#include "engine/container/injected.h"
#include "engine/core/ordered_map.h"
#include "kernel/fwd.h"
#include "kernel/singletons/singleton.h"
#include "modules/fwd.h"

namespace Velkaro::Kelm {

class TurnSystem;

/// Pays what the city yields, once a turn. Each resource's sum is rounded down, and the fraction is lost. Prosperity is
/// not paid: it waits at its zone to be collected. It is initialised after the turn clock and before any zone.
class ResourcesGenerationSystem : public Core::Singleton<ResourcesGenerationSystem> {
public:
    static void Describe(Type<ResourcesGenerationSystem>& type);

    /// Ignores an object that it has already.
    void AddElement(std::shared_ptr<IResourceDeltaElement> element);
    void RemoveElement(const IResourceDeltaElement& element);
    /// The first that fits.
    void RemoveElement(const std::string& ownerId, std::string_view id);

    /// What a turn would yield now, rounded down.
    double GetTotalDelta(eResource resource) const;
    void OnTurnPassed();

private:
    void InitializeInternal() override;
    void DisposeInternal() override;

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    OrderedMap<std::string, ResourceDeltaElements> _deltaElements;
    Injected<TurnSystem> _turnSystem;
    Injected<Core::GlobalPoolSystem> _globalPoolSystem;
};

} // namespace Velkaro::Kelm
