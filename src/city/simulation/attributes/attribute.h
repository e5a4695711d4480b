#pragma once

#include "city/simulation/attributes/attribute_modifier.h"
#include "city/simulation/zones/zones_fwd.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Velkaro::Kelm {

/// A named number with modifiers on top. It is worked out at a read and kept while `AttributeInputs` stands still,
/// unless a modifier reads something that it does not follow. A copy shares the modifiers.
class Attribute {
public:
    using ModifierList = std::vector<std::shared_ptr<IAttributeModifier>>;

    Attribute(std::string id, double baseValue) : _id(std::move(id)), _baseValue(baseValue) {}
    virtual ~Attribute() = default;

    const std::string& Id() const { return _id; }
    virtual double BaseValue() const { return _baseValue; }
    void SetBaseValue(double value);
    double Value() const;
    /// After the zone's next level or tier.
    virtual double NextValue() const;

    /// In the order their source ids came.
    const ModifierList& Modifiers() const { return _modifiers; }
    /// Takes the place of one with the same source id, which is not disposed.
    void AddModifier(std::shared_ptr<IAttributeModifier> modifier);
    /// Disposes the stored one with that source id, if any.
    void RemoveModifier(std::string_view sourceId);
    void RemoveModifier(const IAttributeModifier& modifier) { RemoveModifier(modifier.SourceId()); }
    void Dispose();

protected:
    /// The value afresh, of which `Value` keeps the last.
    virtual double WorkOutValue() const;
    double Evaluate(double base, double (IAttributeModifier::*valueOf)() const) const;

private:
    void SortModifiers();

    std::string _id;
    double _baseValue;
    ModifierList _modifiers;
    std::vector<const IAttributeModifier*> _inOrderOfApplication;
    bool _readsUnfollowedInputs = false;
    mutable double _value = 0;
    /// 0 for none kept: the inputs' revision starts at 1.
    mutable std::uint64_t _valueRevision = 0;
};

using AttributeList = std::vector<std::shared_ptr<Attribute>>;
using AttributeMap = OrderedMap<std::string, std::shared_ptr<Attribute>>;

AttributeList ToList(const AttributeMap& attributes);

/// An attribute that is worth 0 until its zone is built.
class ZoneAttribute : public Attribute {
public:
    ZoneAttribute(std::string id, double baseValue, const KelmZoneController& zone);

    const KelmZoneController& Zone() const { return *_zone; }

protected:
    double WorkOutValue() const override;

private:
    Ref<const KelmZoneController> _zone;
};

/// A zone attribute whose base follows the zone's tier. The next value is on the next tier's base, whatever the step.
class ZoneTierAttribute : public ZoneAttribute {
public:
    ZoneTierAttribute(std::string id, double baseValue, const KelmZoneController& zone,
                      std::vector<double> valuesPerTier);

    double BaseValue() const override;
    double NextValue() const override;

private:
    std::vector<double> _valuesPerLevel;
};

} // namespace Velkaro::Kelm
