/*
 * Applies the server's answers about incremental sales. An answer flagged as having none left
 * empties both the dynamic model and the warehouse before the common success handling, and a
 * purchase answer also carries what was created.
 */
#include "systems/sales/incremental_sale_calls.h"

#include "engine/reflect/type.h"
#include "model/game_dynamic_model.h"
#include "systems/objects/base_models.h"

namespace Velkaro::Core {

void CallIncrementalSalesBase::Describe(Type<CallIncrementalSalesBase>& type) {
    type.Base<CallBase>();
    type.Field<&CallIncrementalSalesBase::noIncrementalSales>("noIncrementalSales");
    type.Inject<&CallIncrementalSalesBase::_incrementalSales>();
}

void CallIncrementalSalesBase::OnTerminatedOk() {
    if (noIncrementalSales) {
        for (const std::string& id : _dynamicData->IncrementalSales())
            _dynamicData->RemoveIncrementalSale(id);
        _incrementalSales->Clear();
    }
    // Runs last, so the base's success handling starts with the sales already gone.
    CallBase::OnTerminatedOk();
}

void CallPurchaseIncrementalSale::Describe(Type<CallPurchaseIncrementalSale>& type) {
    type.Base<CallIncrementalSalesBase>();
    type.Field<&CallPurchaseIncrementalSale::characters_created>("characters_created");
    type.Field<&CallPurchaseIncrementalSale::items_created>("items_created");
}

} // namespace Velkaro::Core
