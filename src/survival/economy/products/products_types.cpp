/*
 * Registers the product record and the settings that list it with the type registry.
 */
#include "engine/reflect/type_registry.h"
#include "survival/economy/products/products.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterProductsTypes(TypeRegistry& types) {
    types.Add<ProductSettingsStaticModel, ProductSettings>();
}

} // namespace Velkaro::Drovane
