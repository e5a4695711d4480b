/*
 * Resolves a sale's product id to its static store record; a sale without an id passes, while a
 * null lookup reports failure.
 */
#include "systems/objects/base_models.h"

#include "engine/reflect/type.h"
#include "model/game_static_model.h"

namespace Velkaro::Core {

void SalesWarehouse::Describe(Type<SalesWarehouse>& type) {
    type.Inject<&SalesWarehouse::_gameStaticModel>();
}

bool SalesWarehouse::ResolveReferences(ISale& sale) {
    if (sale.InAppId().empty())
        return true;
    sale.SetInApp(_gameStaticModel->GetInApp(sale.InAppId()));
    return sale.InApp() != nullptr;
}

} // namespace Velkaro::Core
