/*
 * Turns an attribute, or one of its modifiers, into display text. Names and descriptions are
 * looked up by the attribute's id, while both values pass through the virtual GetFormattedValue,
 * so a subclass changes how they read by overriding that alone.
 */
#include "city/screens/kit/attribute_ui_model.h"

#include "city/screens/kit/color_library.h"
#include "city/screens/kit/localization_utils.h"
#include "city/simulation/attributes/attribute.h"
#include "kernel/format/number_texts.h"
#include "kernel/format/prettifier_service.h"

namespace Velkaro::Kelm {

std::string AttributeUIModel::AttributeName() const {
    return LocalizationUtils::GetAttributeName(_attribute->Id());
}

std::string AttributeUIModel::Description() const {
    return LocalizationUtils::GetAttributeDescription(_attribute->Id());
}

std::string AttributeUIModel::Value() const {
    return GetFormattedValue(_attribute->Value());
}

std::string AttributeUIModel::BaseValue() const {
    return GetFormattedValue(_attribute->BaseValue());
}

std::string AttributeUIModel::GetFormattedValue(double value) const {
    return ColorLibrary::Get().ToColoredNumber(value);
}

// As the argument is ignored, Value and BaseValue return the same text for a modifier.
std::string AttributeModifierUIModel::GetFormattedValue(double) const {
    const std::string number = Core::PrettifierService::ToShortNumber(_modifier->Value(), 0);
    // The modifier holds a fraction: 0.25 becomes 25 and reads "25.00%".
    const std::string percentage = Core::ToDotSeparated(_modifier->Value() * 100, "N2") + "%";
    switch (_modifier->Type()) {
        using enum eAttributeModifierType;
    case BASE_MULTIPLIER:
    case MULTIPLIER: return "x" + number;
    case ADD_BASE_PERCENTAGE:
    case ADD_PERCENTAGE: return "+" + percentage;
    case SUBSTRACT_BASE_PERCENTAGE:
    case SUBSTRACT_PERCENTAGE: return "-" + percentage;
    case ADD_FLAT: return "+" + number;
    case SUBSTRACT_FLAT: return "-" + number;
    }
    // Reached by a type that has no case above; the number then stands without a sign.
    return number;
}

} // namespace Velkaro::Kelm
