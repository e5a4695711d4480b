#pragma once

#include "city/screens/kit/attribute_ui_model.h"
#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "kernel/singletons/singleton.h"

namespace Velkaro::Kelm {

class GameStaticModel;
enum class eAttributeModifierType;

/// "x2", "+25%" or "-3". `write` gives the digits, for a percentage those of a hundred times the value.
std::string ToModifierText(eAttributeModifierType type, double value, std::string (*write)(double number));

/// Puts the rows of "zoneBonuses" into words.
class BonusesUIService : public Core::Singleton<BonusesUIService> {
public:
    static void Describe(Type<BonusesUIService>& type);

    /// With its value in the tier `level`. An unknown id, tier or modifier type throws.
    std::string GetBonusDescription(std::string_view bonusId, int level) const;

private:
    static std::string GetModifierValue(const ZoneBonusStaticModel& bonus, int level);
    static std::string GetTarget(const ZoneBonusStaticModel& bonus);
    static std::string GetCurrency(const ZoneBonusStaticModel& bonus);
    static std::string GetDescriptionFormat(const ZoneBonusStaticModel& bonus);

    Injected<GameStaticModel> _gameStaticModel;
};

/// A bonus that has a text of its own, under its id.
class BonusAttributeUIModel : public IAttributeUIModel {
public:
    explicit BonusAttributeUIModel(std::shared_ptr<const ZoneBonusStaticModel> bonus) : _bonus(std::move(bonus)) {}

    std::string AttributeName() const;
    std::string Value() const;
    std::string BaseValue() const { return Value(); }
    std::string Description() const override;
    virtual std::string GetFormattedValue(double value) const;

private:
    std::shared_ptr<const ZoneBonusStaticModel> _bonus;
};

} // namespace Velkaro::Kelm
