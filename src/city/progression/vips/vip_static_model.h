#pragma once

#include "engine/fwd.h"

#include <string>

namespace Velkaro::Kelm {

/// A row of the table "vips". Its numbers are seconds, and each upper bound is exclusive.
struct VipStaticModel {
    static void Describe(Type<VipStaticModel>& type);

    std::string id;
    std::string resource;
    /// The wait before a visit.
    int delay_min = 0;
    int delay_max = 0;
    /// The stretch of the city's production that the gift is worth.
    int reward_min = 0;
    int reward_max = 0;
};

} // namespace Velkaro::Kelm
