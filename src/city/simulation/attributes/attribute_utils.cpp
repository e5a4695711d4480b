/*
 * Tells whether an attribute's id belongs to a resource, and writes an attribute as localised text
 * with its shortened value.
 */
#include "city/simulation/attributes/attribute_utils.h"

#include "city/screens/kit/localization_utils.h"
#include "city/simulation/attributes/attribute.h"
#include "city/simulation/resources/resource.h"
#include "engine/text/pattern.h"
#include "kernel/format/prettifier_service.h"

namespace Velkaro::Kelm::AttributeUtils {

namespace {

std::string Describe(const Attribute& attribute, const std::string& sign) {
    // The sign is joined to the number before the pattern is filled, so it stays next to the
    // number wherever the translated text places it.
    return FormatPattern(LocalizationUtils::GetAttributeDescription(attribute.Id()),
                         sign + Core::PrettifierService::ToShortPrettyNumber(attribute.Value(), 2));
}

} // namespace

bool IsResourceAttribute(const Attribute& attribute) {
    return ResourcesUtils::ToResourceFromAttributeId(attribute.Id()) != eResource::NONE;
}

std::string GetAttributeShortValueWithIcon(const Attribute& attribute) {
    return Describe(attribute, "");
}

std::string GetAttributeShortDeltaWithIcon(const Attribute& attribute) {
    return Describe(attribute, attribute.Value() >= 0 ? "+" : "");
}

} // namespace Velkaro::Kelm::AttributeUtils
