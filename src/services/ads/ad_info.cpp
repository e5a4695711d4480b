/*
 * Builds the description of an ad that the events services report from, and writes it as text for
 * logs and analytics.
 */
#include "services/ads/ad_info.h"

#include "kernel/locale/culture.h"
#include "services/ads/video_ad_provider.h"

#include <fmt/format.h>

namespace Velkaro::Core {

// Missing details become default ones, so readers never meet an empty optional. The
// ignoreForAnalytics flag is then the only sign that the values mean nothing.
AdInfo::AdInfo(const std::optional<Platform::AdDetails>& details)
    : AdDetails(details.value_or(AdDetails{})), adProviderId(VideoAdsConstants::AD_PROVIDER_ID),
      ignoreForAnalytics(!details) {}

std::string AdInfo::RevenueText() const {
    return FormatNumber(revenue, "G", Culture::Current().numbers);
}

// Meant for the log. It leaves out adProviderId and ignoreForAnalytics, so a line of defaults does
// not say that details were missing.
std::string AdInfo::ToString() const {
    return fmt::format(
        "[AdInfo adUnitIdentifier: {}, adFormat: {}, networkName: {}, networkPlacement: {}, creativeIdentifier: {}, "
        "placement: {}, REVENUE: {}, REVENUE_PRECISION: {}, latency: {}, dspName: {}]",
        adUnitIdentifier, adFormat, networkName, networkPlacement, creativeIdentifier, placement, RevenueText(),
        revenuePrecision, latencyMillis, dspName);
}

} // namespace Velkaro::Core
