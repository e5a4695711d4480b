#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "kernel/singletons/singleton.h"

namespace Velkaro::Kelm {

class FeaturesUseCases;
class InnovationsUseCases;
class NavigationUseCases;
class UISystem;

/// Leads from a zone that cannot grow to what holds it back.
class ZoneNavigationUseCases : public Core::Singleton<ZoneNavigationUseCases> {
public:
    static void Describe(Type<ZoneNavigationUseCases>& type);

    /// Looks at an innovation, features, population and the town hall, in that order.
    void NavigateToRestriction(IKelmZoneController& zone);

private:
    Injected<KelmZonesUseCases> _zonesUseCases;
    Injected<InnovationsUseCases> _innovationsUseCases;
    Injected<NavigationUseCases> _navigationUseCases;
    Injected<FeaturesUseCases> _featuresUseCases;
    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Kelm
