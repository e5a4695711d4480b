#pragma once

#include "engine/core/enum.h"
#include "engine/core/object.h"
#include "engine/fwd.h"

#include <string>

namespace Velkaro::Kelm {

/// In the order they are applied. Percentages are fractions; the first three are of the base value, the others act on
/// the value so far.
VELKARO_ENUM(eAttributeModifierType, BASE_MULTIPLIER, ADD_BASE_PERCENTAGE, SUBSTRACT_BASE_PERCENTAGE, ADD_FLAT,
             SUBSTRACT_FLAT, ADD_PERCENTAGE, SUBSTRACT_PERCENTAGE, MULTIPLIER);

/// One term of an attribute's value.
class IAttributeModifier {
public:
    virtual ~IAttributeModifier() = default;

    /// An attribute holds one modifier for each.
    virtual const std::string& SourceId() const = 0;
    virtual eAttributeModifierType Type() const = 0;
    virtual double Value() const = 0;
    /// As it was given, before any scaling.
    virtual double BaseValue() const = 0;
    /// After the zone's next level or tier.
    virtual double NextValue() const = 0;
    /// Whether its value can change while `AttributeInputs` stands still, as one that counts a resource's amount does.
    virtual bool ReadsUnfollowedInputs() const { return false; }
    /// Ends whatever it observes or has claimed.
    virtual void Dispose() = 0;
};

/// A modifier of a fixed value, and the base of all others.
class AttributeModifier : public Object, public IAttributeModifier {
public:
    AttributeModifier(std::string sourceId, eAttributeModifierType type, double value)
        : _sourceId(std::move(sourceId)), _type(type), _baseValue(value) {}

    const std::string& SourceId() const override { return _sourceId; }
    eAttributeModifierType Type() const override { return _type; }
    double Value() const override { return _baseValue; }
    double BaseValue() const override { return _baseValue; }
    double NextValue() const override { return _baseValue; }
    void Dispose() override {}

private:
    std::string _sourceId;
    eAttributeModifierType _type;
    double _baseValue;
};

} // namespace Velkaro::Kelm
