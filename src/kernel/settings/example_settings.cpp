/*
 * Ties the asset's "text" entry to the private member behind `Text`.
 */
#include "kernel/settings/example_settings.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void ExampleSettings::Describe(Type<ExampleSettings>& type) {
    type.Field<&ExampleSettings::_text>("text");
}

} // namespace Velkaro::Core
