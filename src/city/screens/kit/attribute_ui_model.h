#pragma once

#include <memory>
#include <string>

namespace Velkaro::Kelm {

class Attribute;
class IAttributeModifier;

/// What one attribute line of a zone screen says.
class IAttributeUIModel {
public:
    virtual ~IAttributeUIModel() = default;

    virtual std::string Description() const = 0;
};

/// An attribute, with its values signed and coloured.
class AttributeUIModel : public IAttributeUIModel {
public:
    explicit AttributeUIModel(std::shared_ptr<Attribute> attribute) : _attribute(std::move(attribute)) {}

    std::string AttributeName() const;
    std::string Description() const override;
    std::string Value() const;
    std::string BaseValue() const;
    virtual std::string GetFormattedValue(double value) const;

private:
    std::shared_ptr<Attribute> _attribute;
};

/// One modifier of an attribute: "x2", "+25.00%".
class AttributeModifierUIModel : public AttributeUIModel {
public:
    AttributeModifierUIModel(std::shared_ptr<Attribute> attribute, std::shared_ptr<IAttributeModifier> modifier)
        : AttributeUIModel(std::move(attribute)), _modifier(std::move(modifier)) {}

    /// Writes the modifier, whatever the value.
    std::string GetFormattedValue(double value) const override;

private:
    std::shared_ptr<IAttributeModifier> _modifier;
};

} // namespace Velkaro::Kelm
