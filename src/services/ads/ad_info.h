#pragma once

#include "platform/ad_mediation.h"

namespace Velkaro::Core {

/// What a notification says of its ad.
struct AdInfo : Platform::AdDetails {
    explicit AdInfo(const std::optional<Platform::AdDetails>& details);

    std::string ToString() const;
    /// In the device's number format.
    std::string RevenueText() const;

    std::string adProviderId;
    /// The notification came without details.
    bool ignoreForAnalytics;
};

/// Why an ad did not load or show.
struct AdErrorInfo : Platform::AdError {
    explicit AdErrorInfo(const Platform::AdError& error) : AdError(error) {}

    /// Analytics know errors under this name, which is not that of `AdInfo`.
    std::string adProviderId = "AppLovinMax";
};

} // namespace Velkaro::Core
