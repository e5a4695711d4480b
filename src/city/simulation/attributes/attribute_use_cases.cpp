/*
 * Works out which attributes a cell would give a zone and how much of each. The bonuses of the
 * cell's feature come first, then the zone's own attributes, whose modifiers are judged one by one
 * by IsAttributeModifierCompatibleWithCell; both steps fill one map keyed by attribute id. For an
 * existing zone the level and tier modifiers are put on top. The attributes returned are new, but
 * some of their modifiers are shared with the zone, so disposing one of these attributes would
 * also dispose modifiers that the zone still uses.
 */
#include "city/simulation/attributes/attribute_use_cases.h"

#include "city/simulation/attributes/cell_modifiers.h"
#include "city/simulation/attributes/surroundings_modifiers.h"
#include "city/simulation/features/feature_controller.h"
#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"

namespace Velkaro::Kelm {

void AttributeUseCases::Describe(Type<AttributeUseCases>& type) {
    type.Inject<&AttributeUseCases::_gridUseCases>();
}

AttributeList AttributeUseCases::GetZoneAttributesValuesFromCell(const KelmZoneController& zone,
                                                                 const CellController& cell) const {
    AttributeList attributes =
        GetNewZoneAttributesValuesFromCell(zone.TemplateId(), cell, zone.Attributes().Attributes());
    // Attributes that come from the feature are built from nothing and lack these two modifiers.
    // Where one with the same source id was already taken over from the zone, it is replaced and
    // not applied twice.
    AddCurrentLevelAndTierModifiersToAttributes(zone, attributes);
    return attributes;
}

AttributeList AttributeUseCases::GetNewZoneAttributesValuesFromCell(const std::string& templateId,
                                                                    const CellController& cell,
                                                                    const AttributeList& originAttributes) const {
    AttributeMap result;
    TryAddModifiersFromFeature(templateId, cell, result);
    // For an id that both steps yield, the attribute made here replaces the feature's.
    GetAttributesFromModifiersInCell(originAttributes, cell, result);
    return ToList(result);
}

AttributeUseCases::CellCompatibility
AttributeUseCases::IsAttributeModifierCompatibleWithCell(const IAttributeModifier* modifier,
                                                         const CellController& cell) const {
    // For modifiers that live off cells alone: a cell that satisfies one adds its value, any other
    // cell leaves the modifier out altogether.
    const auto onlyIf = [](bool compatible, double value) { return CellCompatibility{compatible, compatible, value}; };

    if (const auto* emptyCells = dynamic_cast<const EmptyCellModifier*>(modifier))
        return onlyIf(emptyCells->Qualifies(cell), emptyCells->TierValue());
    if (const auto* ownFeature = dynamic_cast<const FeatureFromCellAttributeModifier*>(modifier))
        return onlyIf(ownFeature->CellIndex() == cell.Index(), ownFeature->Value());
    if (const auto* features = dynamic_cast<const FeatureModifier*>(modifier))
        return onlyIf(features->Qualifies(cell), features->TierValue());

    if (const auto* preview = dynamic_cast<const CellPreviewAttributeModifier*>(modifier)) {
        const std::string& element = preview->Bonus().bonusElementType;
        const bool applies = preview->IsCompatibleWithCell(cell, 0);
        // These two kinds do not look at what stands on the cell. They are reported as not
        // compatible but still to be added, so TryAddModifierToAttribute shares the modifier with
        // its full value. With a base value of 2 and a population of 50 that is 100, where a copy
        // of the base value would be 2.
        const bool countsCells =
            element != ZoneBonusStaticModel::POPULATION_BONUS_TYPE && element != ZoneBonusStaticModel::NONE_BONUS_TYPE;
        return {applies && countsCells && CheckPreviewZoneModifier(*preview, cell), applies, preview->BaseValue()};
    }
    if (const auto* zones = dynamic_cast<const ZoneModifier*>(modifier)) {
        if (zones->Qualifies(cell))
            return {true, true, zones->BaseValue()};
        // A zone bonus that this cell does not feed is still shown, with its present total, if it
        // is open to any zone and has general scope.
        const bool appliesEverywhere = zones->Bonus().zone == ZoneBonusStaticModel::ANY_ZONE &&
                                       zones->Bonus().bonusScopeType == ZoneBonusStaticModel::GENERAL_SCOPE;
        return {false, appliesEverywhere, zones->Value()};
    }
    // A modifier tied to no cell, such as a fixed one, is carried over as it is. Null ends here as
    // well, since a dynamic_cast of null gives null.
    return {.shouldAddToPerformance = true};
}

std::string AttributeUseCases::GenerateAttributeModifierId(std::string_view attributeToModify, std::string_view subType,
                                                           std::string_view sourceId) {
    // The arguments go in reversed: "A", "B" and "C" give "C_B_A_MODIFIER".
    return fmt::format(ATTRIBUTE_MODIFIER_ID_FORMAT, sourceId, subType, attributeToModify);
}

void AttributeUseCases::TryAddModifiersFromFeature(const std::string& templateId, const CellController& cell,
                                                   AttributeMap& result) const {
    FeatureController* feature = cell.Feature();
    if (!feature || !feature->StaticModel() || !_gridUseCases->IsZoneAllowed(cell.Index(), templateId))
        return;
    const std::string featureName = Strings::ToUpper(EnumName(feature->Type()));
    for (const auto& [id, value] : feature->StaticModel()->BonusesDictionary()) {
        // An id seen for the first time yields an empty pointer, which is filled with an attribute
        // of base 0, so that its value is the bonus alone.
        std::shared_ptr<Attribute>& attribute = result[id];
        if (!attribute)
            attribute = std::make_shared<Attribute>(id, 0);
        attribute->AddModifier(std::make_shared<FeatureFromCellAttributeModifier>(
            GenerateAttributeModifierId(id, featureName, templateId), eAttributeModifierType::ADD_FLAT, value,
            feature->Type(), cell.Index()));
    }
}

void AttributeUseCases::GetAttributesFromModifiersInCell(const AttributeList& originAttributes,
                                                         const CellController& cell, AttributeMap& result) const {
    for (const std::shared_ptr<Attribute>& origin : originAttributes) {
        // A plain attribute, so the origin stays untouched. The base is read once: a tier
        // attribute's base is fixed at the present tier, and the value is not forced to 0 while
        // the zone is unbuilt.
        const auto attribute = std::make_shared<Attribute>(origin->Id(), origin->BaseValue());
        bool isModified = false;
        // The operator does not short-circuit, so the remaining modifiers are still tried after
        // the first one was added.
        for (const std::shared_ptr<IAttributeModifier>& modifier : origin->Modifiers())
            isModified |= TryAddModifierToAttribute(*attribute, cell, modifier);
        if (isModified && attribute->Value() != 0)
            result.insert_or_assign(attribute->Id(), attribute);
    }
}

bool AttributeUseCases::TryAddModifierToAttribute(Attribute& attribute, const CellController& cell,
                                                  const std::shared_ptr<IAttributeModifier>& modifier) const {
    const CellCompatibility found = IsAttributeModifierCompatibleWithCell(modifier.get(), cell);
    if (!found.shouldAddToPerformance)
        return false;
    // A fixed copy under the same source id and type stands for what this one cell is worth, not
    // for the total over all the cells that the modifier counts.
    if (found.isCompatible)
        attribute.AddModifier(std::make_shared<AttributeModifier>(modifier->SourceId(), modifier->Type(), found.value));
    else
        attribute.AddModifier(modifier);
    return true;
}

void AttributeUseCases::AddCurrentLevelAndTierModifiersToAttributes(const KelmZoneController& zone,
                                                                    const AttributeList& attributes) {
    for (const std::shared_ptr<Attribute>& attribute : attributes) {
        attribute->AddModifier(zone.Attributes().GetLevelProductionModifier());
        attribute->AddModifier(zone.Attributes().GetTierProductionModifier());
    }
}

// A zone bonus needs a zone of the right template on the cell itself. Other elements pass, as the
// caller has already combined this with IsCompatibleWithCell.
bool AttributeUseCases::CheckPreviewZoneModifier(const CellPreviewAttributeModifier& modifier,
                                                 const CellController& cell) {
    const ZoneBonusStaticModel& bonus = modifier.Bonus();
    return bonus.bonusElementType != ZoneBonusStaticModel::ZONE_BONUS_TYPE ||
           (cell.HasZone() && cell.ZoneInCell()->TemplateId() == bonus.bonusElementSubtype);
}

} // namespace Velkaro::Kelm
