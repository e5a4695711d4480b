#pragma once

#include "engine/fwd.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

/// A product of the platform's store.
struct InAppStaticModel {
    static void Describe(Type<InAppStaticModel>& type);

    std::string id;
    int pseudoprice = 0;
    std::string code;
    /// The store's name for it.
    std::string sku;
    /// Up to three rewards; an empty slot holds "-".
    std::string resource1;
    int amount1 = 0;
    std::string resource2;
    int amount2 = 0;
    std::string resource3;
    int amount3 = 0;
    std::string gacha;
    std::string event_name;
    bool show_in_shop = false;
    std::vector<std::string> fill_warehouses;

    /// The number of the highest slot in use.
    int GetResourcesCount() const;
    // Outside 0 to 2 these give an empty text and 0.
    std::string GetResourceType(int index) const;
    int GetResourceAmount(int index) const;
    bool IsWarehouseFilled(const std::string& resourceName) const;
};

/// An offer that is paid in a resource of the game.
struct InGameStaticModel {
    static void Describe(Type<InGameStaticModel>& type);

    std::string id;
    std::string code;
    /// With `amount`, the price.
    std::string resource;
    int amount = 0;
    std::string result_resource;
    int amount_result = 0;
    std::string gacha;
    std::string event_name;
};

/// A store product on offer to this player for a time, in Unix seconds.
struct SaleDynamicModel {
    static void Describe(Type<SaleDynamicModel>& type);

    std::string id;
    std::string in_app;
    int start_time = 0;
    int end_time = 0;
    std::string sale_description;
};

/// An offer whose price grows with each purchase.
struct IncrementalSaleDynamicModel {
    static void Describe(Type<IncrementalSaleDynamicModel>& type);

    std::string id;
    std::string prize;
    std::string type;
    int amount = 0;
    int limit = 0;
    /// The currency paid.
    std::string resource;
    int base_price = 0;
    int by_purchase_multiplier = 0;
    int times_purchased = 0;
    int end_time = 0;
};

} // namespace Velkaro::Core
