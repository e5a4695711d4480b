/*
 * Ties one zone to one resource: identity and place come from the zone, the amount from an
 * attribute attached later.
 */
#include "city/simulation/generation/resource_delta_element.h"

#include "city/simulation/attributes/attribute.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "city/simulation/zones/kelm_zone_view.h"

namespace Velkaro::Kelm {

ZoneResourceDeltaElement::ZoneResourceDeltaElement(KelmZoneController& zone, eResource resource)
    : _zone(&zone), _resource(resource), _attributeId(ResourcesUtils::ToAttributeGenerationID(resource)) {}

std::string ZoneResourceDeltaElement::OwnerId() const {
    return _zone->UniqueId();
}

double ZoneResourceDeltaElement::DeltaValue() const {
    // Read afresh at each call, so a changed attribute counts from the next sum on.
    return _yield ? _yield->Value() : 0;
}

Transform* ZoneResourceDeltaElement::GetTransform() const {
    return &_zone->KelmView().WorldDeltasParent();
}

} // namespace Velkaro::Kelm
