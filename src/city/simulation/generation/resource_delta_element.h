#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/fwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Kelm {

class Attribute;
enum class eResource;

VELKARO_ENUM(eResourceDeltaElementType, ZONE, TOTAL_POPULATION, MISSION_EFFECT);

/// Something that yields a resource each turn.
class IResourceDeltaElement {
public:
    virtual ~IResourceDeltaElement() = default;

    /// Elements are grouped by it.
    virtual std::string OwnerId() const = 0;
    virtual std::string Id() const = 0;
    virtual eResourceDeltaElementType ElementType() const = 0;
    virtual eResource Resource() const = 0;
    virtual const std::string& AttributeId() const = 0;
    /// The yield of a turn, as things stand.
    virtual double DeltaValue() const = 0;
    /// Where the yield is shown; null for nowhere.
    virtual Transform* GetTransform() const = 0;
};

using ResourceDeltaElements = std::vector<std::shared_ptr<IResourceDeltaElement>>;

/// What a built zone yields of one resource: its attribute "<RESOURCE>_GENERATION", which the zone's attributes hand
/// it, or nothing while it has none. Each turn sums the yields of every zone, and the header sums them again.
class ZoneResourceDeltaElement : public IResourceDeltaElement {
public:
    ZoneResourceDeltaElement(KelmZoneController& zone, eResource resource);

    KelmZoneController& Zone() const { return *_zone; }
    void SetYield(const Attribute* yield) { _yield = yield; }

    std::string OwnerId() const override;
    std::string Id() const override { return _attributeId; }
    eResourceDeltaElementType ElementType() const override { return eResourceDeltaElementType::ZONE; }
    eResource Resource() const override { return _resource; }
    const std::string& AttributeId() const override { return _attributeId; }
    double DeltaValue() const override;
    Transform* GetTransform() const override;

private:
    Ref<KelmZoneController> _zone;
    eResource _resource;
    std::string _attributeId;
    const Attribute* _yield = nullptr;
};

} // namespace Velkaro::Kelm
