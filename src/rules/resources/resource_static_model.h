#pragma once

#include "engine/fwd.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

/// The id that stands for no resource: always affordable, never spent, worth nothing.
inline constexpr const char* NoResource = "none";
/// The id under which seconds of waiting are priced in premium currency.
inline constexpr const char* TimeResource = "time";

/// The definition of a resource in the game data. Games derive their own from it.
struct ResourceStaticModel {
    static void Describe(Type<ResourceStaticModel>& type);
    virtual ~ResourceStaticModel() = default;

    std::string id;
    std::string resource;
    bool is_worker = false;
    int initial = 0;
    bool premium = false;
    bool is_primary = false;
    /// Whether the conversion runs in straight lines between the thresholds, or in steps.
    bool interpolate_conversion = false;
    /// Ascending amounts, and the premium currency that each is worth.
    std::vector<int> premium_conversion_range;
    std::vector<int> premium_conversion_value;
    std::string icon;
    int min_warehouse_capacity = 0;
};

} // namespace Velkaro::Core
