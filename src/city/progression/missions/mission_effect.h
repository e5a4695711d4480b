#pragma once

#include "city/progression/missions/mission_static_model.h"
#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"

#include <memory>

namespace Velkaro::Kelm {

class Attribute;
class AttributeModifier;

enum class eResource;

class ResourcesGenerationSystem;

/// One change that a mission makes to the city while it runs: to all attributes of one kind of zone, to the yield of
/// one resource in every zone, or to that resource's total for each turn.
class MissionEffect {
public:
    static void Describe(Type<MissionEffect>& type);

    static constexpr std::string_view ZONE_TYPE = "ZONE";
    static constexpr std::string_view RESOURCE_TYPE = "RESOURCE";
    static constexpr std::string_view DELTA_TYPE = "DELTA";

    MissionEffect(std::shared_ptr<const MissionEffectStaticModel> staticModel, float value);

    const std::string& ID() const { return _staticModel->id; }
    const std::string& AffectedType() const { return _staticModel->affectedType; }
    const std::string& AffectedElement() const { return _staticModel->affectedElement; }
    const std::shared_ptr<AttributeModifier>& GetEffectAttributeModifier() const { return _modifier; }
    /// `NONE` for an effect on a kind of zone.
    eResource GetAffectedResource() const;
    bool AffectsToGeneralDelta() const { return AffectedType() == DELTA_TYPE; }
    bool DoesApplyToZone(std::string_view templateId) const;
    bool DoesApplyToResource(eResource resource) const { return GetAffectedResource() == resource; }
    /// As the player reads it: "+25%", "-3".
    std::string EffectValue() const;

    void Apply();
    void Deapply();
    /// Applying twice is applying once.
    void TryApplyToZone(IKelmZoneController& zone);
    void TryDeapplyToZone(IKelmZoneController& zone);

private:
    std::vector<std::shared_ptr<Attribute>> AffectedAttributes(const IKelmZoneController& zone) const;

    Injected<IKelmZonesSystem> _zonesSystem;
    std::shared_ptr<const MissionEffectStaticModel> _staticModel;
    float _value;
    std::shared_ptr<AttributeModifier> _modifier;
    Injected<ResourcesGenerationSystem> _resourcesGenerationSystem;
};

} // namespace Velkaro::Kelm
