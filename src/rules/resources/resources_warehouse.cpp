/*
 * Keeps an amount and a definition for each resource id, and prices amounts in premium currency.
 * Init parses JSON and hands the definitions to InitWithArray, which fills both maps. Spend and
 * Store go through Get and Set, so a host that replaces those two sees their changes as well.
 * CalculateConversionToPremium finds the definition and passes its tables to the stepped or the
 * interpolated lookup.
 */
#include "rules/resources/resources_warehouse.h"

#include "engine/core/math.h"
#include "engine/reflect/type.h"
#include "rules/saturate.h"

#include <cmath>

namespace Velkaro::Core {
namespace {

// One empty table is enough for false, so a half-filled pair converts to 0; only two filled tables
// of different length throw.
bool HasTable(const std::vector<int>& ranges, const std::vector<int>& values) {
    if (ranges.empty() || values.empty())
        return false;
    if (ranges.size() != values.size())
        throw Error("A conversion table has {} ranges but {} values", ranges.size(), values.size());
    return true;
}

} // namespace

void ResourcesWarehouse::Init(std::string_view json) {
    Definitions definitions;
    for (const Json parsed = Json::Parse(json); const Json& item : parsed.Items())
        definitions.push_back(std::make_shared<ResourceStaticModel>(FromJson<ResourceStaticModel>(item)));
    InitWithArray(definitions);
}

void ResourcesWarehouse::InitWithArray(const Definitions& definitions) {
    for (const auto& definition : definitions) {
        // Null entries are skipped, so GetPremiumId can dereference each stored definition without
        // a check. A repeated id replaces the earlier definition and resets the amount.
        if (!definition)
            continue;
        _definitions[definition->id] = definition;
        _amounts[definition->id] = definition->initial;
    }
}

std::shared_ptr<ResourceStaticModel> ResourcesWarehouse::GetDefinition(const std::string& resource) const {
    return ValueOr(_definitions, resource);
}

bool ResourcesWarehouse::Spend(const std::string& resource, int amount) {
    if (amount < 0 || amount > Get(resource))
        return false;
    Set(resource, Get(resource) - amount);
    return true;
}

bool ResourcesWarehouse::Store(const std::string& resource, int amount) {
    if (amount < 0)
        return false;
    // The sum stops at the largest int: with 2147483600 held, storing 100 leaves 2147483647 and
    // still returns true.
    Set(resource, SaturatedSum(Get(resource), amount));
    return true;
}

int ResourcesWarehouse::GetPremium() const {
    const std::string id = GetPremiumId();
    return id.empty() ? 0 : Get(id);
}

std::string ResourcesWarehouse::GetPremiumId() const {
    for (const auto& [id, definition] : _definitions)
        if (definition->premium)
            return id;
    return {};
}

int ResourcesWarehouse::CalculateConversionToPremium(const std::string& resource, int amount) const {
    // This comes before the lookup, so NoResource needs no definition, and a negative amount gives
    // 0 even for an unknown id.
    if (amount < 0 || resource == NoResource)
        return 0;
    const auto definition = GetDefinition(resource);
    if (!definition)
        throw Error("The resource {} has no definition to convert it by", resource);
    const std::vector<int>& ranges = definition->premium_conversion_range;
    const std::vector<int>& values = definition->premium_conversion_value;
    return definition->interpolate_conversion ? InterpolatedValueByRange(amount, ranges, values)
                                              : ValueByRange(amount, ranges, values);
}

int ResourcesWarehouse::ValueByRange(int amount, const std::vector<int>& ranges, const std::vector<int>& values) const {
    if (!HasTable(ranges, values) || amount < ranges.front())
        return 0;
    // Entry 0 is a valid start because the amount has reached the first threshold. With ranges 10,
    // 50, 100 and an amount of 70, the choice moves to 50 and stays there. Among equal thresholds
    // the last wins.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i)
        if (amount >= ranges[i] && ranges[i] >= ranges[chosen])
            chosen = i;
    return values[chosen];
}

int ResourcesWarehouse::InterpolatedValueByRange(int amount, const std::vector<int>& ranges,
                                                 const std::vector<int>& values) const {
    if (!HasTable(ranges, values))
        return 0;

    // Below the first threshold the line starts at the origin. With ranges 10, 50 and values 1, 4,
    // an amount of 5 gives 0.5, rounded up to 1, and 30 gives 2.5, rounded up to 3.
    std::size_t upper = 0;
    double lowerRange = 0;
    double lowerValue = 0;
    if (amount >= ranges.front()) {
        // Past the last threshold, upper stays on the last entry and lower takes the one before
        // it, so the line goes on: in the same table, 90 gives t = 2 and a value of 7.
        upper = ranges.size() - 1;
        for (std::size_t i = 0; i < ranges.size(); ++i)
            if (amount < ranges[i] && ranges[i] < ranges[upper])
                upper = i;
        std::size_t lower = 0;
        for (std::size_t i = 0; i < ranges.size(); ++i)
            if (amount >= ranges[i] && i != upper && ranges[i] >= ranges[lower])
                lower = i;
        lowerRange = ranges[lower];
        lowerValue = values[lower];
    }
    // Prevents a division by zero. A table with one entry uses it for both ends once the amount
    // reaches it, and so stays flat at that value.
    if (ranges[upper] == lowerRange)
        return values[upper];

    // The server rounds the same way only if the operations keep this order.
    const double t = (amount - lowerRange) / (ranges[upper] - lowerRange);
    return ToInt(std::ceil(t * values[upper] + lowerValue * (1 - t)));
}

} // namespace Velkaro::Core
