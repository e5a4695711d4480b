#pragma once

#include "engine/core/ordered_map.h"
#include "server/calls/call_base.h"

namespace Velkaro::Core {

class IIncrementalSale;
template <class T>
class IWarehouse;

/// A reply that says the player has no incremental sales left takes them all away, whatever else it merged.
class CallIncrementalSalesBase : public CallWithSession {
public:
    static void Describe(Type<CallIncrementalSalesBase>& type);

    bool noIncrementalSales = false;

protected:
    explicit CallIncrementalSalesBase(std::string command)
        : CallWithSession(std::move(command), Player | DynamicData) {}

    void OnTerminatedOk() override;

private:
    Injected<IWarehouse<IIncrementalSale>> _incrementalSales;
};

struct CallRefreshIncrementalSales : CallIncrementalSalesBase {
    CallRefreshIncrementalSales() : CallIncrementalSalesBase("IncrementalSales/Refresh") {}
};

struct CallPurchaseIncrementalSale : CallIncrementalSalesBase {
    static void Describe(Type<CallPurchaseIncrementalSale>& type);
    CallPurchaseIncrementalSale() : CallIncrementalSalesBase("IncrementalSales/Purchase") {}
    void SetIncrementalSaleId(std::string id) { AddParameter("incrementalSaleId", std::move(id)); }

    /// What the purchase made, by id: characters and items.
    OrderedMap<std::string, std::string> characters_created;
    OrderedMap<std::string, std::string> items_created;
};

} // namespace Velkaro::Core
