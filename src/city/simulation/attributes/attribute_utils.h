#pragma once

#include <string>

namespace Velkaro::Kelm {

class Attribute;

namespace AttributeUtils {

inline constexpr std::string_view ADJACENCY_RANGE = "ADJACENCY_RANGE";
inline constexpr std::string_view POPULATION_CAPACITY = "POPULATION_CAPACITY";

/// Whether its id starts with a resource's name.
bool IsResourceAttribute(const Attribute& attribute);
/// Its localised description, filled with its value.
std::string GetAttributeShortValueWithIcon(const Attribute& attribute);
/// The same with "+" before a value of 0 or more.
std::string GetAttributeShortDeltaWithIcon(const Attribute& attribute);

} // namespace AttributeUtils

} // namespace Velkaro::Kelm
