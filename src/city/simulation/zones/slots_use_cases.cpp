/*
 * Collects the current slots of the built zones into one list on each call and draws from that, so
 * a zone with four slots weighs four times as much as a zone with one.
 */
#include "city/simulation/zones/slots_use_cases.h"

#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/reflect/type.h"
#include "kernel/utils/array_utils.h"

namespace Velkaro::Kelm {

void SlotsUseCases::Describe(Type<SlotsUseCases>& type) {
    type.Inject<&SlotsUseCases::_zonesSystem>();
}

Ref<Slot> SlotsUseCases::GetRandomSlot() const {
    std::vector<Ref<Slot>> slots;
    for (const ZoneController* zone : _zonesSystem->FindAll())
        if (zone->Model().IsBuilt())
            std::ranges::copy(zone->Slot().GetCurrentSlots(), std::back_inserter(slots));
    return Core::ArrayUtils::GetRandom(slots);
}

} // namespace Velkaro::Kelm
