#pragma once

#include "city/screens/kit/attribute_ui_model.h"
#include "city/simulation/attributes/attribute_modifier.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/zones_fwd.h"

namespace Velkaro::Kelm {

class PopulationSystem;

/// One line of the placement preview: what each neighbour of one kind is worth, with the bonuses that build on it.
class ZoneAdjacencyBonusModel {
public:
    static constexpr std::string_view BASE_KEY = "ADJACENCY_BONUS_FORMAT";
    static constexpr std::string_view BASE_SHEET = "BONUSES";

    /// A bonus that is not about neighbours is reported, and leaves the line empty.
    ZoneAdjacencyBonusModel(const ZoneBonusStaticModel& bonus, const IKelmZonesSystem& zonesSystem,
                            const PopulationSystem& population);

    bool MatchesBonus(const ZoneBonusStaticModel& bonus) const;
    /// False, and nothing changes, unless it matches.
    bool TryMergeBonus(const ZoneBonusStaticModel& bonus);
    void ApplyModifier(const IAttributeModifier& modifier);
    std::string GetDescription() const;

    eResource affectedResource = eResource::NONE;
    double value = 0;
    /// That of the first bonus; it decides how the value is written.
    eAttributeModifierType modifierType{};
    std::string adjacencyElementType;
    std::string adjacencyElementSubtype;
    std::vector<std::string> idsAffecting;

private:
    /// Its first tier's value, times what it counts all over the city.
    double GetExpectedBonusValue(const ZoneBonusStaticModel& bonus) const;
    static double ApplyBonusValue(double base, eAttributeModifierType type, double amount);
    std::string ElementText() const;

    const IKelmZonesSystem* _zonesSystem;
    const PopulationSystem* _population;
};

class ZoneAdjacencyBonusAttributeUIModel final : public IAttributeUIModel {
public:
    explicit ZoneAdjacencyBonusAttributeUIModel(ZoneAdjacencyBonusModel model) : _model(std::move(model)) {}

    std::string Description() const override { return _model.GetDescription(); }

private:
    ZoneAdjacencyBonusModel _model;
};

} // namespace Velkaro::Kelm
