#pragma once

#include "city/simulation/zones/zone_slot_controller.h"
#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "kernel/singletons/singleton.h"

namespace Velkaro::Kelm {

/// Picks places for walkers to go to.
class SlotsUseCases : public Core::Singleton<SlotsUseCases> {
public:
    static void Describe(Type<SlotsUseCases>& type);

    /// Any slot of any built zone, each as likely; none when there is none.
    Ref<Slot> GetRandomSlot() const;

private:
    Injected<IKelmZonesSystem> _zonesSystem;
};

} // namespace Velkaro::Kelm
