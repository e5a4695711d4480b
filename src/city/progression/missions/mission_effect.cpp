/*
 * Turns a mission's effect row into changes to the city that can be taken back. A DELTA effect
 * registers an element with the resources generation system; the others attach one shared modifier
 * to attributes of the zones they match. Apply and Deapply branch on the same test, and
 * AffectedAttributes picks the attributes for both adding and removing, so the two directions
 * address the same targets.
 */
#include "city/progression/missions/mission_effect.h"

#include "city/simulation/generation/resources_generation_system.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/reflect/type.h"
#include "engine/text/pattern.h"

namespace Velkaro::Kelm {
namespace {

/// What a "DELTA" effect adds to each turn. Its value counts as an amount, also where it is shown as a percentage.
class MissionEffectResourceDeltaElement final : public IResourceDeltaElement {
public:
    // The members are declared in the order _resource, _attributeId and are set in that order;
    // swapping them would derive the id from a resource that is not set yet.
    explicit MissionEffectResourceDeltaElement(const MissionEffect& effect)
        : _modifier(effect.GetEffectAttributeModifier()), _resource(effect.GetAffectedResource()),
          _attributeId(ResourcesUtils::ToAttributeGenerationID(_resource)) {}

    std::string OwnerId() const override { return _modifier->SourceId(); }
    std::string Id() const override { return EnumName(_resource); }
    eResourceDeltaElementType ElementType() const override { return eResourceDeltaElementType::MISSION_EFFECT; }
    eResource Resource() const override { return _resource; }
    const std::string& AttributeId() const override { return _attributeId; }
    Transform* GetTransform() const override { return nullptr; }

    double DeltaValue() const override {
        // A SUBSTRACT_FLAT modifier of 3 gives -3, while an ADD_FLAT modifier of 3 gives 3.
        const bool subtracts = _modifier->Type() == eAttributeModifierType::SUBSTRACT_FLAT ||
                               _modifier->Type() == eAttributeModifierType::SUBSTRACT_PERCENTAGE;
        return subtracts ? -_modifier->Value() : _modifier->Value();
    }

private:
    std::shared_ptr<const AttributeModifier> _modifier;
    eResource _resource;
    std::string _attributeId;
};

std::string_view ValueFormat(eAttributeModifierType mode) {
    using enum eAttributeModifierType;
    // The sign comes from the pattern and not from the number, so 0.25 with ADD_PERCENTAGE reads
    // "+25%". A negative value would show its own sign after the pattern's.
    switch (mode) {
    case ADD_BASE_PERCENTAGE:
    case ADD_PERCENTAGE: return "+{0:P0}";
    case SUBSTRACT_BASE_PERCENTAGE:
    case SUBSTRACT_PERCENTAGE: return "-{0:P0}";
    case ADD_FLAT: return "+{0}";
    case SUBSTRACT_FLAT: return "-{0}";
    default: return "{0}";
    }
}

} // namespace

void MissionEffect::Describe(Type<MissionEffect>& type) {
    type.Inject<&MissionEffect::_zonesSystem>();
    type.Inject<&MissionEffect::_resourcesGenerationSystem>();
}

// The parameter has been moved from, so the modifier reads the row through the member. This relies
// on _staticModel being declared before _modifier.
MissionEffect::MissionEffect(std::shared_ptr<const MissionEffectStaticModel> staticModel, float value)
    : _staticModel(std::move(staticModel)), _value(value),
      _modifier(std::make_shared<AttributeModifier>(_staticModel->id, _staticModel->applicationMode, value)) {}

eResource MissionEffect::GetAffectedResource() const {
    // For a ZONE effect the affected element is a template id, so it must not be looked up as a
    // resource name.
    return AffectedType() == ZONE_TYPE ? eResource::NONE : ResourcesUtils::ToResource(AffectedElement());
}

bool MissionEffect::DoesApplyToZone(std::string_view templateId) const {
    return AffectedType() == ZONE_TYPE && AffectedElement() == templateId;
}

std::string MissionEffect::EffectValue() const {
    return FormatPattern(ValueFormat(_staticModel->applicationMode), _value);
}

void MissionEffect::Apply() {
    if (AffectsToGeneralDelta())
        return _resourcesGenerationSystem->AddElement(std::make_shared<MissionEffectResourceDeltaElement>(*this));
    for (KelmZoneController* zone : _zonesSystem->KelmZones())
        TryApplyToZone(*zone);
}

void MissionEffect::Deapply() {
    // This object keeps no pointer to the element it added, so removal names it by the effect's id
    // and the resource name, the latter being what the element's Id returns.
    if (AffectsToGeneralDelta())
        return _resourcesGenerationSystem->RemoveElement(ID(), EnumName(GetAffectedResource()));
    for (KelmZoneController* zone : _zonesSystem->KelmZones())
        TryDeapplyToZone(*zone);
}

void MissionEffect::TryApplyToZone(IKelmZoneController& zone) {
    // All attributes get the same modifier object, which lets TryDeapplyToZone name it again
    // without recording where it went.
    for (const auto& attribute : AffectedAttributes(zone))
        attribute->AddModifier(_modifier);
}

void MissionEffect::TryDeapplyToZone(IKelmZoneController& zone) {
    for (const auto& attribute : AffectedAttributes(zone))
        attribute->RemoveModifier(*_modifier);
}

std::vector<std::shared_ptr<Attribute>> MissionEffect::AffectedAttributes(const IKelmZoneController& zone) const {
    // A DELTA effect also has a resource, so without this exit ApplyEffectsToZone would add its
    // modifier to the zone's yield on top of the general delta.
    if (AffectsToGeneralDelta())
        return {};
    const eResource resource = GetAffectedResource();
    // NONE is what a ZONE effect reports: a zone of the named template gives all its attributes,
    // another zone gives an empty list.
    if (resource == eResource::NONE)
        return zone.TemplateId() == AffectedElement() ? zone.Attributes().Attributes() : AttributeList();
    const std::string generation = ResourcesUtils::ToAttributeGenerationID(resource);
    // A zone without a generation attribute for this resource is left out before GetAttribute is
    // asked for it.
    if (!zone.Attributes().HasAttribute(generation))
        return {};
    return {zone.Attributes().GetAttribute(generation)};
}

} // namespace Velkaro::Kelm
