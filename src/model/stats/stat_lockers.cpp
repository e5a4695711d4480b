/*
 * Puts limits around another stat: a modifier that would carry the current value past one goes in
 * as an addition that ends on it. The substitute is filed under the modifier it stands for, so
 * deleting that modifier takes out what was really applied. Reads and computing stay with the
 * wrapped stat.
 */
#include "model/stats/stat_lockers.h"

namespace Velkaro::Core {

StatLockerDecorator::StatLockerDecorator(std::shared_ptr<IStat> statToDecorate, std::optional<float> minValue,
                                         bool capsAtBase)
    : _statBase(statToDecorate ? std::move(statToDecorate) : Stat::Null()), _minValue(minValue),
      _capsAtBase(capsAtBase) {}

void StatLockerDecorator::AddModifier(std::shared_ptr<StatModifier> modifier) {
    const std::optional<float> limit = modifier ? LimitCrossedBy(*modifier) : std::nullopt;
    if (!limit)
        return _statBase->AddModifier(std::move(modifier));

    // With a minimum of 0, a current value of 30 and an addition of -50, the result would be -20,
    // so -30 goes in instead.
    const auto replacement = StatModifierFactory::CreateAddModifier(
        modifier->type, modifier->ID, *limit - GetCurrentValue(), modifier->IsPermanent, EStatValueType::Modified);
    // A permanent one can never be deleted, so remembering each would only pile them up.
    if (!modifier->IsPermanent)
        _replacements[modifier].push_back(replacement);
    _statBase->AddModifier(replacement);
}

void StatLockerDecorator::DeleteModifier(std::shared_ptr<StatModifier> modifier) {
    const auto entry = _replacements.extract(modifier);
    // A modifier that went in unchanged has no entry and is deleted as itself.
    for (const auto& applied : entry ? entry.mapped() : Stat::Modifiers{modifier})
        _statBase->DeleteModifier(applied);
}

void StatLockerDecorator::ClearModifiers() {
    _replacements.clear();
    _statBase->ClearModifiers();
}

std::optional<float> StatLockerDecorator::LimitCrossedBy(const StatModifier& modifier) const {
    float result = GetCurrentValue();
    if (dynamic_cast<const AddStatModifier*>(&modifier))
        result += modifier.GetValue();
    else if (dynamic_cast<const MultiplyStatModifier*>(&modifier))
        result += modifier.PreviousValue(*this) * modifier.GetValue();
    else
        return std::nullopt;

    // Landing exactly on a limit does not cross it.
    if (_capsAtBase && result > GetBaseValue())
        return GetBaseValue();
    return _minValue && result < *_minValue ? _minValue : std::nullopt;
}

} // namespace Velkaro::Core
