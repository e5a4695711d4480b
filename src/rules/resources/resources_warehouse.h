#pragma once

#include "engine/core/ordered_map.h"
#include "rules/resources/resource_static_model.h"

#include <memory>
#include <string_view>

namespace Velkaro::Core {

/// The rules' account of the player's resources, and what each is worth in premium currency. A host may replace any
/// operation.
class ResourcesWarehouse {
public:
    using Definitions = std::vector<std::shared_ptr<ResourceStaticModel>>;

    virtual ~ResourcesWarehouse() = default;

    /// From a JSON array of definitions. Throws `ParseError`.
    virtual void Init(std::string_view json);
    /// Also sets each of these resources to its initial amount.
    virtual void InitWithArray(const Definitions& definitions);

    virtual void Set(const std::string& resource, int amount) { _amounts[resource] = amount; }
    virtual int Get(const std::string& resource) const { return ValueOr(_amounts, resource); }
    virtual std::shared_ptr<ResourceStaticModel> GetDefinition(const std::string& resource) const;

    // Both refuse a negative amount, and `Spend` an overdraft. No capacity applies.
    virtual bool Spend(const std::string& resource, int amount);
    virtual bool Store(const std::string& resource, int amount);

    virtual int GetPremium() const;
    /// Empty when no resource is premium.
    virtual std::string GetPremiumId() const;
    /// Throws for a resource without a definition, or whose two tables differ in length.
    virtual int CalculateConversionToPremium(const std::string& resource, int amount) const;

    /// The value of the largest threshold not above the amount; 0 below the first.
    virtual int ValueByRange(int amount, const std::vector<int>& ranges, const std::vector<int>& values) const;
    /// On the line through the two thresholds around the amount, starting from the origin, rounded up.
    virtual int InterpolatedValueByRange(int amount, const std::vector<int>& ranges,
                                         const std::vector<int>& values) const;

private:
    OrderedMap<std::string, int> _amounts;
    OrderedMap<std::string, std::shared_ptr<ResourceStaticModel>> _definitions;
};

} // namespace Velkaro::Core
