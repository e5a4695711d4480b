#pragma once

#include "model/stats/stat.h"

#include <map>

namespace Velkaro::Core {

/// Keeps a stat's current value within limits, by putting an addition that just reaches the limit in the place of an
/// addition or a multiple that would cross it. Percentages pass.
class StatLockerDecorator : public IStat {
public:
    StatType GetType() const override { return _statBase->GetType(); }
    float GetValue(EStatValueType valueType) const override { return _statBase->GetValue(valueType); }

    void AddModifier(std::shared_ptr<StatModifier> modifier) override;
    void DeleteModifier(std::shared_ptr<StatModifier> modifier) override;
    void ClearModifiers() override;

    void Where(Predicate predicate, Action<float> observer) override { _statBase->Where(predicate, observer); }
    void OnValueDecreased(Action<float> observer) override { _statBase->OnValueDecreased(observer); }

protected:
    StatLockerDecorator(std::shared_ptr<IStat> statToDecorate, std::optional<float> minValue, bool capsAtBase);

private:
    std::optional<float> LimitCrossedBy(const StatModifier& modifier) const;

    std::shared_ptr<IStat> _statBase;
    std::optional<float> _minValue;
    bool _capsAtBase;
    std::map<std::shared_ptr<StatModifier>, Stat::Modifiers> _replacements;
};

/// Never above the base value.
class MaxStatLockerDecorator : public StatLockerDecorator {
public:
    explicit MaxStatLockerDecorator(std::shared_ptr<IStat> stat) : StatLockerDecorator(std::move(stat), {}, true) {}
};

/// Never below a value.
class MinStatLockerDecorator : public StatLockerDecorator {
public:
    MinStatLockerDecorator(std::shared_ptr<IStat> stat, float minValue)
        : StatLockerDecorator(std::move(stat), minValue, false) {}
};

/// From 0 to the base value.
class MaxAndMinStatLockerDecorator : public StatLockerDecorator {
public:
    explicit MaxAndMinStatLockerDecorator(std::shared_ptr<IStat> stat)
        : StatLockerDecorator(std::move(stat), 0.0f, true) {}
};

} // namespace Velkaro::Core
