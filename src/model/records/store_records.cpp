/*
 * Describes the store's products and offers to reflection, and lets callers treat the three
 * numbered reward members of `InAppStaticModel` as a list. `GetResourcesCount` gives the bound for
 * a loop, and `GetResourceType` and `GetResourceAmount` read one slot by an index from 0. The
 * records hold data only: no price or sale period is worked out here.
 */
#include "model/records/store_records.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void InAppStaticModel::Describe(Type<InAppStaticModel>& type) {
    type.Field<&InAppStaticModel::id>("id");
    type.Field<&InAppStaticModel::pseudoprice>("pseudoprice");
    type.Field<&InAppStaticModel::code>("code");
    type.Field<&InAppStaticModel::sku>("sku");
    type.Field<&InAppStaticModel::resource1>("resource1");
    type.Field<&InAppStaticModel::amount1>("amount1");
    type.Field<&InAppStaticModel::resource2>("resource2");
    type.Field<&InAppStaticModel::amount2>("amount2");
    type.Field<&InAppStaticModel::resource3>("resource3");
    type.Field<&InAppStaticModel::amount3>("amount3");
    type.Field<&InAppStaticModel::gacha>("gacha");
    type.Field<&InAppStaticModel::event_name>("event_name");
    type.Field<&InAppStaticModel::show_in_shop>("show_in_shop");
    type.Field<&InAppStaticModel::fill_warehouses>("fill_warehouses");
}

void InGameStaticModel::Describe(Type<InGameStaticModel>& type) {
    type.Field<&InGameStaticModel::id>("id");
    type.Field<&InGameStaticModel::code>("code");
    type.Field<&InGameStaticModel::resource>("resource");
    type.Field<&InGameStaticModel::amount>("amount");
    type.Field<&InGameStaticModel::result_resource>("result_resource");
    type.Field<&InGameStaticModel::amount_result>("amount_result");
    type.Field<&InGameStaticModel::gacha>("gacha");
    type.Field<&InGameStaticModel::event_name>("event_name");
}

void SaleDynamicModel::Describe(Type<SaleDynamicModel>& type) {
    type.Field<&SaleDynamicModel::id>("id");
    type.Field<&SaleDynamicModel::in_app>("in_app");
    type.Field<&SaleDynamicModel::start_time>("start_time");
    type.Field<&SaleDynamicModel::end_time>("end_time");
    type.Field<&SaleDynamicModel::sale_description>("sale_description");
}

// The members that bear on the price are registered separately, and `times_purchased` is part of
// the record, so the price itself isn't a field.
void IncrementalSaleDynamicModel::Describe(Type<IncrementalSaleDynamicModel>& type) {
    type.Field<&IncrementalSaleDynamicModel::id>("id");
    type.Field<&IncrementalSaleDynamicModel::prize>("prize");
    type.Field<&IncrementalSaleDynamicModel::type>("type");
    type.Field<&IncrementalSaleDynamicModel::amount>("amount");
    type.Field<&IncrementalSaleDynamicModel::limit>("limit");
    type.Field<&IncrementalSaleDynamicModel::resource>("resource");
    type.Field<&IncrementalSaleDynamicModel::base_price>("base_price");
    type.Field<&IncrementalSaleDynamicModel::by_purchase_multiplier>("by_purchase_multiplier");
    type.Field<&IncrementalSaleDynamicModel::times_purchased>("times_purchased");
    type.Field<&IncrementalSaleDynamicModel::end_time>("end_time");
}

// Walks back from the last slot and stops at the first that doesn't hold "-". "gold", "-", "-"
// gives 1, but "gold", "-", "gems" gives 3, so a loop up to the count can still meet an empty
// slot. An empty text isn't "-" and counts as used: a record with nothing filled in gives 3.
int InAppStaticModel::GetResourcesCount() const {
    int count = 3;
    while (count > 0 && GetResourceType(count - 1) == "-")
        --count;
    return count;
}

// Index 0 is `resource1`. The array is a temporary holding copies of the three texts, so the
// result has to be returned by value; a reference into it would dangle.
std::string InAppStaticModel::GetResourceType(int index) const {
    return index >= 0 && index < 3 ? std::array{resource1, resource2, resource3}[index] : "";
}

// Looks at the amount alone: for a slot that holds "-" it returns whatever number is stored there.
int InAppStaticModel::GetResourceAmount(int index) const {
    return index >= 0 && index < 3 ? std::array{amount1, amount2, amount3}[index] : 0;
}

// The name must match an entry exactly, including case. An empty list gives false.
bool InAppStaticModel::IsWarehouseFilled(const std::string& resourceName) const {
    return std::ranges::find(fill_warehouses, resourceName) != fill_warehouses.end();
}

} // namespace Velkaro::Core
