/*
 * Folds an attribute's modifiers over its base value, in the order of their types. Value keeps the
 * result under the revision of AttributeInputs, and works it out again once that revision has
 * moved on, the base was set or the modifiers changed. The modifiers are held twice, in an owning
 * list by arrival and as raw pointers sorted for evaluation, so a change to the first has to be
 * followed by SortModifiers. The zone attributes override single steps: one turns the result to 0
 * before the zone is built, the other takes the base from the tier.
 */
#include "city/simulation/attributes/attribute.h"

#include "city/simulation/attributes/attribute_inputs.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "kernel/utils/array_utils.h"

#include <cassert>
#include <cmath>

namespace Velkaro::Kelm {

namespace {

// With a base of 100, a BASE_MULTIPLIER of 1.5 gives 150, ADD_BASE_PERCENTAGE 0.2 makes it 170,
// ADD_FLAT 10 makes 180 and ADD_PERCENTAGE 0.1, taken of the 180, makes 198.
double Apply(eAttributeModifierType type, double amount, double base, double value) {
    using enum eAttributeModifierType;
    switch (type) {
    // Only the part above 1 is added, so several of these add up instead of compounding: 2 and 3
    // on a base of 10 give 10 + 10 + 20 = 40, not 60.
    case BASE_MULTIPLIER: return value + (amount - 1) * base;
    case ADD_BASE_PERCENTAGE: return value + amount * base;
    case SUBSTRACT_BASE_PERCENTAGE: return value - amount * base;
    case ADD_FLAT: return value + amount;
    case SUBSTRACT_FLAT: return value - amount;
    case ADD_PERCENTAGE: return value + value * amount;
    case SUBSTRACT_PERCENTAGE: return value - value * amount;
    case MULTIPLIER: return value * amount;
    }
    return value;
}

// NaN never equals itself, so a kept NaN needs the second test to pass the assertion in Value.
[[maybe_unused]] bool SameValue(double kept, double fresh) {
    return kept == fresh || (std::isnan(kept) && std::isnan(fresh));
}

} // namespace

void Attribute::SetBaseValue(double value) {
    _baseValue = value;
    _valueRevision = 0;
}

double Attribute::Value() const {
    const std::uint64_t revision = AttributeInputs::Revision();
    if (_valueRevision == revision) {
        assert(SameValue(_value, WorkOutValue()) &&
               "an input of an attribute changed with its revision standing still");
        return _value;
    }
    const double value = WorkOutValue();
    // Such a value is not kept, because the revision would still match after the unfollowed input
    // had changed.
    if (!_readsUnfollowedInputs) {
        _value = value;
        _valueRevision = revision;
    }
    return value;
}

double Attribute::WorkOutValue() const {
    return Evaluate(BaseValue(), &IAttributeModifier::Value);
}

double Attribute::NextValue() const {
    return Evaluate(BaseValue(), &IAttributeModifier::NextValue);
}

void Attribute::AddModifier(std::shared_ptr<IAttributeModifier> modifier) {
    const auto stored = std::ranges::find(_modifiers, modifier->SourceId(), &IAttributeModifier::SourceId);
    if (stored == _modifiers.end())
        _modifiers.push_back(std::move(modifier));
    else
        *stored = std::move(modifier);
    // Needed after a replacement too: the sorted list still points at the modifier that was
    // replaced, which may be destroyed by now.
    SortModifiers();
}

void Attribute::RemoveModifier(std::string_view sourceId) {
    const auto stored = std::ranges::find(_modifiers, sourceId, &IAttributeModifier::SourceId);
    if (stored == _modifiers.end())
        return;
    (*stored)->Dispose();
    _modifiers.erase(stored);
    SortModifiers();
}

void Attribute::Dispose() {
    _inOrderOfApplication.clear();
    _readsUnfollowedInputs = false;
    _valueRevision = 0;
    for (const std::shared_ptr<IAttributeModifier>& modifier : std::exchange(_modifiers, {}))
        modifier->Dispose();
}

double Attribute::Evaluate(double base, double (IAttributeModifier::*valueOf)() const) const {
    double value = base;
    for (const IAttributeModifier* modifier : _inOrderOfApplication)
        value = Apply(modifier->Type(), (modifier->*valueOf)(), base, value);
    return value;
}

void Attribute::SortModifiers() {
    _inOrderOfApplication.clear();
    for (const std::shared_ptr<IAttributeModifier>& modifier : _modifiers)
        _inOrderOfApplication.push_back(modifier.get());
    // Stable, so that modifiers of one type stay in order of arrival.
    std::ranges::stable_sort(_inOrderOfApplication, {}, &IAttributeModifier::Type);
    _readsUnfollowedInputs = std::ranges::any_of(_modifiers, &IAttributeModifier::ReadsUnfollowedInputs);
    _valueRevision = 0;
}

AttributeList ToList(const AttributeMap& attributes) {
    AttributeList list;
    list.reserve(attributes.size());
    for (const auto& [id, attribute] : attributes)
        list.push_back(attribute);
    return list;
}

ZoneAttribute::ZoneAttribute(std::string id, double baseValue, const KelmZoneController& zone)
    : Attribute(std::move(id), baseValue), _zone(&zone) {}

// NextValue does not pass through here, so a zone that is not built yet can still show a next
// value.
double ZoneAttribute::WorkOutValue() const {
    return _zone->Model().IsBuilt() ? Attribute::WorkOutValue() : 0;
}

ZoneTierAttribute::ZoneTierAttribute(std::string id, double baseValue, const KelmZoneController& zone,
                                     std::vector<double> valuesPerTier)
    : ZoneAttribute(std::move(id), baseValue, zone), _valuesPerLevel(std::move(valuesPerTier)) {}

double ZoneTierAttribute::BaseValue() const {
    return Core::ArrayUtils::SafeGet(_valuesPerLevel, Zone().Model().Tier());
}

double ZoneTierAttribute::NextValue() const {
    return Evaluate(Core::ArrayUtils::SafeGet(_valuesPerLevel, Zone().Model().Tier() + 1),
                    &IAttributeModifier::NextValue);
}

} // namespace Velkaro::Kelm
