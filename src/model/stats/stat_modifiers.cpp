/*
 * Turns modifiers and linkers into additions to one layer of a stat, and takes them back by
 * subtracting. On the equipped and modified layers, multiples and percentages are measured on the
 * layer before, not on the running value, so several of them do not compound. Text becomes a
 * modifier through one parser, which answers unreadable text with a modifier that does nothing.
 */
#include "model/stats/stat_modifiers.h"

#include "engine/core/math.h"
#include "engine/text/numbers.h"
#include "model/stats/stat.h"

namespace Velkaro::Core {
namespace {

class NullModifier : public StatModifier {
public:
    NullModifier() : StatModifier(StatType::NONE, "null modifier", 0, false, EStatValueType::Modified) {}

    void ApplyTo(Stat&) override {}
    void UnApplyFrom(Stat&) override {}
};

} // namespace

const std::shared_ptr<StatModifier>& StatModifier::Null() {
    static const std::shared_ptr<StatModifier> modifier = std::make_shared<NullModifier>();
    return modifier;
}

// The first layer has none before it, so a modifier there measures the character's own value
// itself.
float StatModifier::PreviousValue(const IStat& stat) const {
    return stat.GetValue(valueType == EStatValueType::Modified ? EStatValueType::Equipped : EStatValueType::Character);
}

void AddStatModifier::ApplyTo(Stat& stat) {
    stat.AddValue(valueType, GetValue());
}

void AddStatModifier::UnApplyFrom(Stat& stat) {
    stat.SubstractValue(valueType, GetValue());
}

// A previous layer of 100 and a value of 0.5 add 50: the value is the extra share, not the final
// factor.
void MultiplyStatModifier::ApplyTo(Stat& stat) {
    stat.AddValue(valueType, PreviousValue(stat) * GetValue());
}

// The amount is computed afresh, so it equals what was added as long as the previous layer still
// has the same value.
void MultiplyStatModifier::UnApplyFrom(Stat& stat) {
    stat.SubstractValue(valueType, PreviousValue(stat) * GetValue());
}

void PercentageStatModifier::ApplyTo(Stat& stat) {
    stat.AddValue(valueType, PreviousValue(stat) * (GetValue() / 100));
}

void PercentageStatModifier::UnApplyFrom(Stat& stat) {
    stat.SubstractValue(valueType, PreviousValue(stat) * (GetValue() / 100));
}

// Keeps the rounded amount, since the previous layer may have changed by the time it is taken
// back. One object remembers one amount, so it serves one stat at a time.
void RoundedPercentageStatModifier::ApplyTo(Stat& stat) {
    _appliedValue = float(RoundToInt(PreviousValue(stat) * (GetValue() / 100)));
    stat.AddValue(valueType, _appliedValue);
}

void RoundedPercentageStatModifier::UnApplyFrom(Stat& stat) {
    stat.SubstractValue(valueType, _appliedValue);
}

namespace StatModifierFactory {

Modifier CreateAddModifier(StatType type, std::string id, float value, bool permanent, EStatValueType valueType) {
    return std::make_shared<AddStatModifier>(type, std::move(id), value, permanent, valueType);
}

Modifier CreateMultModifier(StatType type, std::string id, float value, bool permanent, EStatValueType valueType) {
    return std::make_shared<MultiplyStatModifier>(type, std::move(id), value, permanent, valueType);
}

// A negated addition, so 30 goes in as -30 and code that looks for additions by class sees this
// one too.
Modifier CreateSubModifier(StatType type, std::string id, float value, bool permanent, EStatValueType valueType) {
    return std::make_shared<AddStatModifier>(type, std::move(id), -value, permanent, valueType);
}

Modifier CreateSubMultModifier(StatType type, std::string id, float value, bool permanent, EStatValueType valueType) {
    return std::make_shared<MultiplyStatModifier>(type, std::move(id), -value, permanent, valueType);
}

Modifier Parse(std::string_view text, StatType type, bool permanent, bool round, EStatValueType valueType) {
    const bool isPercentage = text.starts_with('%');
    const bool isMultiple = text.starts_with('*');
    const std::optional<float> value = TryParseFloat(text.substr(isPercentage || isMultiple ? 1 : 0));
    if (!value)
        return StatModifier::Null();
    // Rounding concerns percentages alone; a multiple such as "*0.5" is added unrounded.
    if (isPercentage && round)
        return std::make_shared<RoundedPercentageStatModifier>(type, "", *value, permanent, EStatValueType::Modified);
    if (isPercentage)
        return std::make_shared<PercentageStatModifier>(type, "", *value, permanent, EStatValueType::Modified);
    return isMultiple ? CreateMultModifier(type, "", *value, permanent, valueType)
                      : CreateAddModifier(type, "", *value, permanent, valueType);
}

} // namespace StatModifierFactory

// A linked value of 25 at a ratio of 0.1 gives 2.5, cut to 2.
int RatioBasedLinker::Value() const {
    return stat ? ToInt(stat->GetValue(valueType) * _ratio) : 0;
}

void RatioBasedLinker::ApplyTo(Stat& statToApply) {
    statToApply.AddValue(valueType, float(Value()));
}

void RatioBasedLinker::UnApplyFrom(Stat& statToApply) {
    statToApply.SubstractValue(valueType, float(Value()));
}

} // namespace Velkaro::Core
