/*
 * Numbers the members of open enumerations from one shared counter, keeps their names in upper
 * case and matches trimmed text against them.
 */
#include "kernel/utils/enum_base_type.h"

#include "engine/core/class_name.h"
#include "engine/core/log.h"
#include "engine/text/strings.h"

#include <atomic>

namespace Velkaro::Core {

namespace {

// Set at compile time, so static members in other source files can draw numbers before main.
constinit std::atomic<int> nextValue = 0;

} // namespace

EnumBaseType::EnumBaseType(std::string_view name) : _value(nextValue++), _name(Strings::ToUpper(name)) {}

bool EnumBaseType::IsCalled(std::string_view name) const {
    return Strings::EqualsIgnoreCase(Strings::Trim(name), _name);
}

void EnumBaseType::LogUndefined(std::string_view name, const std::type_info& type) {
    Log::Error("{} is not defined for type Velkaro.{}", Strings::Trim(name), QualifiedClassName(type));
}

} // namespace Velkaro::Core
