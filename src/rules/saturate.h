#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Velkaro::Core {

/// Amounts and times are 32-bit on the wire. Sums of them are made in 64 bits and stop at the ends.
constexpr int Saturate(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class... Rest>
constexpr int SaturatedSum(std::int64_t first, Rest... rest) {
    return Saturate((first + ... + rest));
}

} // namespace Velkaro::Core
