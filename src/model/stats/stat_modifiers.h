#pragma once

#include "engine/core/enum.h"
#include "model/stats/stat_type.h"

#include <memory>
#include <string>

namespace Velkaro::Core {

class IStat;
class Stat;

/// The layers of a stat, each computed from the one before it.
VELKARO_ENUM(EStatValueType, Character, Equipped, Modified);

/// A change to one layer of a stat.
class StatModifier {
public:
    /// Changes nothing.
    static const std::shared_ptr<StatModifier>& Null();

    StatModifier(StatType type, std::string id, float value, bool permanent, EStatValueType valueType)
        : type(std::move(type)), ID(std::move(id)), IsPermanent(permanent), valueType(valueType), _value(value) {}
    virtual ~StatModifier() = default;

    virtual void ApplyTo(Stat& stat) = 0;
    virtual void UnApplyFrom(Stat& stat) = 0;
    float GetValue() const { return _value; }
    /// The stat's value on the layer before this modifier's.
    float PreviousValue(const IStat& stat) const;

    const StatType type;
    const std::string ID;
    /// Applied once and not kept, so it lasts until its layer is next computed from the one before.
    const bool IsPermanent;
    const EStatValueType valueType;

private:
    float _value;
};

class AddStatModifier : public StatModifier {
public:
    using StatModifier::StatModifier;

    void ApplyTo(Stat& stat) override;
    void UnApplyFrom(Stat& stat) override;
};

/// Adds a multiple of the previous layer.
class MultiplyStatModifier : public StatModifier {
public:
    using StatModifier::StatModifier;

    void ApplyTo(Stat& stat) override;
    void UnApplyFrom(Stat& stat) override;
};

/// Adds a percentage of the previous layer.
class PercentageStatModifier : public StatModifier {
public:
    using StatModifier::StatModifier;

    void ApplyTo(Stat& stat) override;
    void UnApplyFrom(Stat& stat) override;
};

/// Adds a percentage of the previous layer as a whole number, and takes back exactly that.
class RoundedPercentageStatModifier : public StatModifier {
public:
    using StatModifier::StatModifier;

    void ApplyTo(Stat& stat) override;
    void UnApplyFrom(Stat& stat) override;

private:
    float _appliedValue = 0;
};

namespace StatModifierFactory {

using Modifier = std::shared_ptr<StatModifier>;

Modifier CreateAddModifier(StatType type, std::string id, float value, bool permanent, EStatValueType valueType);
Modifier CreateMultModifier(StatType type, std::string id, float value, bool permanent, EStatValueType valueType);
Modifier CreateSubModifier(StatType type, std::string id, float value, bool permanent, EStatValueType valueType);
Modifier CreateSubMultModifier(StatType type, std::string id, float value, bool permanent, EStatValueType valueType);

/// "25" adds, "*0.5" multiplies, and "%10" is a percentage, always on the modified layer. Anything else gives
/// `StatModifier::Null()`.
Modifier Parse(std::string_view text, StatType type, bool permanent, bool round, EStatValueType valueType);

} // namespace StatModifierFactory

/// Carries a value from a layer of one stat into the same layer of another.
class StatLinker {
public:
    StatLinker(std::shared_ptr<IStat> stat, EStatValueType valueType) : stat(std::move(stat)), valueType(valueType) {}
    virtual ~StatLinker() = default;

    virtual void ApplyTo(Stat& statToApply) = 0;
    virtual void UnApplyFrom(Stat& statToApply) = 0;

    /// The stat that is read.
    const std::shared_ptr<IStat> stat;
    const EStatValueType valueType;
};

/// Adds a share of the linked value, cut to a whole number.
class RatioBasedLinker : public StatLinker {
public:
    RatioBasedLinker(std::shared_ptr<IStat> stat, EStatValueType valueType, float ratio)
        : StatLinker(std::move(stat), valueType), _ratio(ratio) {}

    int Value() const;
    void ApplyTo(Stat& statToApply) override;
    void UnApplyFrom(Stat& statToApply) override;

private:
    float _ratio;
};

} // namespace Velkaro::Core
