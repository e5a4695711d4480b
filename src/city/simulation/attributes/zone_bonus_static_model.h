#pragma once

#include "engine/fwd.h"

#include <string>
#include <vector>

namespace Velkaro::Kelm {

enum class eAttributeModifierType;

/// A row of the table "zoneBonuses": what a zone gains from the things around it.
struct ZoneBonusStaticModel {
    static void Describe(Type<ZoneBonusStaticModel>& type);

    static constexpr std::string_view ANY_ZONE = "ANY";
    static constexpr std::string_view ADJACENT_SCOPE = "ADJACENT";
    static constexpr std::string_view GENERAL_SCOPE = "GENERAL";
    static constexpr std::string_view NONE_BONUS_TYPE = "NONE";
    static constexpr std::string_view ZONE_BONUS_TYPE = "ZONE";
    static constexpr std::string_view RESOURCE_BONUS_TYPE = "RESOURCE";
    static constexpr std::string_view CELL_BONUS_TYPE = "CELL";
    static constexpr std::string_view FEATURE_BONUS_TYPE = "FEATURE";
    static constexpr std::string_view POPULATION_BONUS_TYPE = "POPULATION";

    /// Counts only what is within the zone's range, not the whole map.
    bool IsAdjacent() const { return bonusScopeType == ADJACENT_SCOPE; }
    /// `attributeModifierType` in any letter case; `BASE_MULTIPLIER` when it names none.
    eAttributeModifierType ModifierType() const;

    std::string id;
    /// The template that receives the bonus, or "ANY".
    std::string zone;
    std::string bonusScopeType;
    std::string bonusElementType;
    /// What is counted: a template id, a cell type, a resource id, or a feature's name in upper case.
    std::string bonusElementSubtype;
    std::string attributeToModify;
    std::string attributeModifierType;
    /// By the tier of the receiving zone.
    std::vector<double> modifierValues;
};

} // namespace Velkaro::Kelm
