/*
 * Describes the retry limit of the purchase settings under its field name.
 */
#include "systems/store/store_systems.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void InAppSettings::Describe(Type<InAppSettings>& type) {
    type.Field<&InAppSettings::maxPurchaseTries>("maxPurchaseTries");
}

} // namespace Velkaro::Core
