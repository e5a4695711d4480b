#pragma once

#include "city/simulation/attributes/attribute.h"
#include "kernel/singletons/singleton.h"

namespace Velkaro::Kelm {

class CellController;
class CellPreviewAttributeModifier;

class GridUseCases;

/// Works out what one cell means to a zone's attributes, for the preview of a placement.
class AttributeUseCases : public Core::Singleton<AttributeUseCases> {
public:
    static void Describe(Type<AttributeUseCases>& type);

    static constexpr std::string_view ATTRIBUTE_MODIFIER_ID_FORMAT = "{0}_{1}_{2}_MODIFIER";

    /// What becomes of a modifier on a cell.
    struct CellCompatibility {
        /// The modifier depends on cells, and this one satisfies it.
        bool isCompatible = false;
        bool shouldAddToPerformance = false;
        /// What the cell is worth to it.
        double value = 0;
    };

    AttributeList GetZoneAttributesValuesFromCell(const KelmZoneController& zone, const CellController& cell) const;
    AttributeList GetNewZoneAttributesValuesFromCell(const std::string& templateId, const CellController& cell,
                                                     const AttributeList& originAttributes) const;
    /// `modifier` may be null.
    CellCompatibility IsAttributeModifierCompatibleWithCell(const IAttributeModifier* modifier,
                                                            const CellController& cell) const;
    static std::string GenerateAttributeModifierId(std::string_view attributeToModify, std::string_view subType,
                                                   std::string_view sourceId);

private:
    void TryAddModifiersFromFeature(const std::string& templateId, const CellController& cell,
                                    AttributeMap& result) const;
    void GetAttributesFromModifiersInCell(const AttributeList& originAttributes, const CellController& cell,
                                          AttributeMap& result) const;
    bool TryAddModifierToAttribute(Attribute& attribute, const CellController& cell,
                                   const std::shared_ptr<IAttributeModifier>& modifier) const;
    static void AddCurrentLevelAndTierModifiersToAttributes(const KelmZoneController& zone,
                                                            const AttributeList& attributes);
    static bool CheckPreviewZoneModifier(const CellPreviewAttributeModifier& modifier, const CellController& cell);
    Injected<GridUseCases> _gridUseCases;
};

} // namespace Velkaro::Kelm
